/*
 * Keeps a node reference beside a list of values and answers from the node's current flag whether
 * the list is unlocked.
 */
#pragma once
// Several values tied to one progression node (see NodePair).
#include <span>
#include <utility>
#include <vector>

#include "Core/Utils/NodePair.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

namespace Core::Utils {

template <class T, UnlockableNode TNode = Modules::Progression::ProgressionNode>
class NodeArrayPair {
public:
    NodeArrayPair() = default;
    NodeArrayPair(engine::Ref<TNode> node, std::vector<T> instances)
        : _node(std::move(node)), _instances(std::move(instances)) {}

    const engine::Ref<TNode>& Node() const { return _node; }
    // A view into this pair's own vector, so it must not outlive the pair.
    std::span<const T> Instances() const { return _instances; }
    // Reads through the node on each call, so a default-made pair cannot answer.
    bool IsUnlocked() const { return _node->Unlocked.Value(); }

    void Fields(engine::FieldVisitor& v) {
        v.Field("_node", _node);
        v.Field("_instances", _instances);
    }

private:
    engine::Ref<TNode> _node;
    std::vector<T> _instances;
};

}  // namespace Core::Utils
