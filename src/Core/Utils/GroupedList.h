#pragma once
// A list grouped by a key function, for extraction by preferred keys. Groups keep the order in
// which their keys were first seen, and asking for a group creates it (empty) when missing, so
// Amount and TryExtract leave empty groups behind for keys they were asked about.
#include <deque>
#include <functional>
#include <initializer_list>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

namespace Core::Utils {

template <class TKey, class TItem>
class GroupedList {
public:
    using Group = std::vector<TItem>;

    explicit GroupedList(std::function<TKey(const TItem&)> filter) : Filter(std::move(filter)) {}

    const std::function<TKey(const TItem&)> Filter;

    // Sum of every group's size.
    int Count() const {
        size_t n = 0;
        for (const auto& entry : _data) n += entry.second.size();
        return static_cast<int>(n);
    }
    // Every group, in order of first sight of its key.
    std::vector<Group*> Groups() {
        std::vector<Group*> groups;
        groups.reserve(_data.size());
        for (auto& entry : _data) groups.push_back(&entry.second);
        return groups;
    }
    // The groups with their keys (references stay valid while the list lives).
    const std::deque<std::pair<TKey, Group>>& Data() const { return _data; }

    Group& GetGroup(const TKey& key) {
        for (auto& entry : _data)
            if (entry.first == key) return entry.second;
        return _data.emplace_back(key, Group{}).second;
    }

    void Add(TItem item) {
        const TKey key = Filter(item);
        GetGroup(key).push_back(std::move(item));
    }

    int Amount(const TKey& key) { return static_cast<int>(GetGroup(key).size()); }

    // From the first key (in the order given) whose group has elements: its last element, removed
    // as the first equal element of that group. False (and the empty value) when none has any.
    template <std::ranges::input_range Keys>
    bool TryExtract(const Keys& keys, TItem& item) {
        for (const auto& key : keys) {
            Group& group = GetGroup(key);
            if (group.empty()) continue;
            item = group.back();
            for (auto it = group.begin(); it != group.end(); ++it) {
                if (*it == item) {
                    group.erase(it);
                    break;
                }
            }
            return true;
        }
        item = TItem{};
        return false;
    }
    bool TryExtract(std::initializer_list<TKey> keys, TItem& item) {
        return TryExtract(std::span<const TKey>(keys.begin(), keys.size()), item);
    }

private:
    std::deque<std::pair<TKey, Group>> _data;
};

}  // namespace Core::Utils
