#pragma once
// A value tied to a progression node, so a choice can be limited to what the player has unlocked.
// The node type is the progression node unless another asset with an observable `Unlocked` flag
// is named; IsUnlocked reads that flag now and throws engine::MissingReferenceError when no node
// is set.
#include <concepts>
#include <utility>

#include "Modules/Progression/ProgressionNode.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::Utils {

template <class TNode>
concept UnlockableNode = requires(const TNode& node) {
    { node.Unlocked.Value() } -> std::convertible_to<bool>;
};

template <class T, UnlockableNode TNode = Modules::Progression::ProgressionNode>
class NodePair {
public:
    NodePair() = default;
    NodePair(engine::Ref<TNode> node, T instance) : _node(std::move(node)), _instance(std::move(instance)) {}

    const engine::Ref<TNode>& Node() const { return _node; }
    const T& Instance() const { return _instance; }
    bool IsUnlocked() const { return _node->Unlocked.Value(); }

    void Fields(engine::FieldVisitor& v) {
        v.Field("_node", _node);
        v.Field("_instance", _instance);
    }

private:
    engine::Ref<TNode> _node;
    T _instance{};
};

}  // namespace Core::Utils
