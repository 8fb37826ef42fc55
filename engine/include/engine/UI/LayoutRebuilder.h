#pragma once
// Lays out a subtree at once: fitters and groups from the leaves up (so each parent sees its
// children's final sizes), then the groups again from the root down (so a size a parent gave a
// child is honoured by the child's own placement).
namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine
