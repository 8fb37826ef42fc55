/*
 * Sizes and positions the children of rows, columns and grids, and fits elements to their content.
 * Measuring recurses down through nested groups, and Place then writes the outcome into the
 * child's anchors, pivot offset and sizeDelta. In normal frames a group works from LateUpdate,
 * running an enabled fitter on the same element before it places anything. A forced rebuild
 * instead walks a subtree twice: from the leaves up to measure and place, then from the root down
 * to place again where a size has changed since. Groups and fitters find each other through
 * pointers they set on the RectTransform in Awake.
 */
#include "engine/UI/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "ScreenSize.h"

namespace engine {

namespace {

// Null covers both an object without a RectTransform and a group that is disabled, since
// layoutGroup() hides inactive ones.
LayoutGroup* EnabledGroup(const GameObject& go) {
    const RectTransform* r = RectTransform::Of(go);
    return r ? r->layoutGroup() : nullptr;
}

}  // namespace

// ---- LayoutGroup -------------------------------------------------------------

namespace {

// The size of the element's parent, for elements laid out on their own (late in the frame).
glm::vec2 ParentSize(const RectTransform& r) {
    if (RectTransform* parent = r.parentRect()) return parent->rect().size();
    return detail::UiScreenSize();  // a root's parent is the screen
}

glm::vec2 Padding(const RectOffset& p) { return {static_cast<float>(p.horizontal()), static_cast<float>(p.vertical())}; }

}  // namespace

// Measuring and placing both go through this filter, so they see the same children in the same
// order. A disabled LayoutElement does not exclude its child, because layoutElement() returns null
// for it.
template <class F>
void LayoutGroup::ForEachChild(F&& f) const {
    for (Transform* t : transform().children()) {
        GameObject& go = t->gameObject();
        if (!go.activeInHierarchy()) continue;
        RectTransform* r = RectTransform::Of(go);
        if (!r) continue;
        if (const LayoutElement* e = r->layoutElement(); e && e->ignoreLayout) continue;
        f(*r);
    }
}

// A nested group decides first, then text, then the child's own rectangle. The child's size is
// resolved before the recursion because the nested group needs it to resolve the stretching
// anchors of its own children.
glm::vec2 LayoutGroup::PreferredSizeOf(RectTransform& child, glm::vec2 parentSize) {
    const glm::vec2 size = child.SizeIn(parentSize);
    if (LayoutGroup* g = child.layoutGroup()) return g->PreferredSize(size);
    if (Text* t = child.text()) return t->preferredSize();
    return size;
}

// Only a group has a minimum above zero; text and plain rectangles may shrink to nothing.
glm::vec2 LayoutGroup::MinSizeOf(RectTransform& child, glm::vec2 parentSize) {
    if (LayoutGroup* g = child.layoutGroup()) return g->MinSize(child.SizeIn(parentSize));
    return glm::vec2(0.0f);
}

// Reads childAlignment as a cell of a three by three table, row by row from the top left. Value 5
// gives 5 % 3 = 2 and 5 / 3 = 1, so the share is (1.0, 0.5): all free width goes to the left of
// the content and half the free height above it.
glm::vec2 LayoutGroup::AlignmentShare() const {
    const int a = static_cast<int>(childAlignment);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// topLeft counts rightwards and downwards from the parent's top left corner. Pinning both anchors
// to that corner makes sizeDelta the whole size, whatever the parent measures, and replaces any
// stretching the child had. With topLeft (10, 20), size (100, 40) and a centred pivot,
// anchoredPosition becomes (10 + 50, -(20 + 20)) = (60, -40); y is negated because anchored
// positions grow upwards.
void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size) {
    child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
    child.sizeDelta = size;
    child.anchoredPosition = {topLeft.x + child.pivot.x * size.x, -(topLeft.y + (1.0f - child.pivot.y) * size.y)};
}

void LayoutGroup::SetLayout() {
    if (RectTransform* own = RectTransform::Of(gameObject())) SetLayout(own->rect().size());
}

// Without a RectTransform the children are measured against a zero size, so anchors that stretch
// contribute nothing beyond sizeDelta.
glm::vec2 LayoutGroup::PreferredSize() {
    RectTransform* own = RectTransform::Of(gameObject());
    return PreferredSize(own ? own->rect().size() : glm::vec2(0.0f));
}

void LayoutGroup::LateUpdate() {
    RectTransform* own = _rect.Get();
    if (!own) return;
    const glm::vec2 parentSize = ParentSize(*own);
    // The fitter has to go first: it rewrites sizeDelta, and the rect read on the next line must
    // already include that.
    if (ContentSizeFitter* fitter = own->contentSizeFitter()) fitter->SetLayout(parentSize);
    SetLayout(own->rect().size());
}

void LayoutGroup::Awake() {
    _rect = RectTransform::Of(gameObject());
    if (RectTransform* r = _rect.Get()) r->_layout = this;
}

void LayoutGroup::OnDestroy() {
    // If another group registered itself on the same element later, its pointer must survive the
    // destruction of this one.
    if (RectTransform* r = _rect.Get(); r && r->_layout == this) r->_layout = nullptr;
    _rect.Reset();
}

void LayoutGroup::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("padding", padding);
    v.Field("childAlignment", childAlignment);
}

// ---- rows and columns --------------------------------------------------------

glm::vec2 HorizontalOrVerticalLayoutGroup::Measure(glm::vec2 ownSize, bool minimum) {
    // _axis indexes the vector directly: 0 is x for a row, 1 is y for a column. Sizes add up along
    // that axis, while across it the largest child counts. A row of 50x20, 30x40 and 20x10 with
    // spacing 5 and padding 10 on every side measures 100 + 10 + 20 = 130 wide and 40 + 20 = 60
    // high.
    const auto main = static_cast<glm::length_t>(_axis);
    const auto cross = static_cast<glm::length_t>(1 - _axis);
    float along = 0.0f, across = 0.0f;
    int n = 0;
    ForEachChild([&](RectTransform& child) {
        const glm::vec2 s = minimum ? MinSizeOf(child, ownSize) : PreferredSizeOf(child, ownSize);
        along += s[main];
        across = std::max(across, s[cross]);
        ++n;
    });
    // Spacing lies between children, so n children have n - 1 gaps; the test keeps an empty group
    // from subtracting one.
    if (n > 1) along += spacing * static_cast<float>(n - 1);
    glm::vec2 out;
    out[main] = along;
    out[cross] = across;
    return out + Padding(padding);
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize(glm::vec2 ownSize) { return Measure(ownSize, false); }
glm::vec2 HorizontalOrVerticalLayoutGroup::MinSize(glm::vec2 ownSize) { return Measure(ownSize, true); }

// Works in two passes, because alignment needs the total extent before the first child can be
// placed. The first pass stores the sizes in _sizes and the second reads them back by position,
// which depends on ForEachChild giving the same order both times.
void HorizontalOrVerticalLayoutGroup::Arrange(glm::vec2 ownSize) {
    const auto main = static_cast<glm::length_t>(_axis);
    const auto cross = static_cast<glm::length_t>(1 - _axis);
    const glm::vec2 inner = ownSize - Padding(padding);
    const bool control[2] = {childControlWidth, childControlHeight};

    // The sizes children will have, then the block's extent along the axis.
    _sizes.clear();
    float total = 0.0f;
    ForEachChild([&](RectTransform& child) {
        // A child whose size is not controlled resolves its anchors against the full group size,
        // not the part inside the padding.
        glm::vec2 s = child.SizeIn(ownSize);
        if (control[main]) s[main] = PreferredSizeOf(child, ownSize)[main];
        // Across the axis, control means filling the padded area; along it, control means taking
        // the preferred size.
        if (control[cross]) s[cross] = inner[cross];
        total += s[main];
        _sizes.push_back(s);
    });
    if (_sizes.size() > 1) total += spacing * static_cast<float>(_sizes.size() - 1);

    const glm::vec2 share = AlignmentShare();
    const glm::vec2 start{static_cast<float>(padding.left), static_cast<float>(padding.top)};
    // The free space is split by the alignment share. With left padding 10, inner width 200, total
    // 140 and share 0.5, the block starts at 10 + 30 = 40. Content that is too long makes the free
    // space negative, so centred content then sticks out equally at both ends.
    float cursor = start[main] + (inner[main] - total) * share[main];
    size_t i = 0;
    ForEachChild([&](RectTransform& child) {
        if (i >= _sizes.size()) return;  // a child appeared while measuring
        const glm::vec2 s = _sizes[i++];
        glm::vec2 topLeft;
        topLeft[main] = cursor;
        topLeft[cross] = start[cross] + (inner[cross] - s[cross]) * share[cross];
        Place(child, topLeft, s);
        cursor += s[main] + spacing;
    });
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("spacing", spacing);
    v.Field("childControlWidth", childControlWidth);
    v.Field("childControlHeight", childControlHeight);
}

// ---- grid --------------------------------------------------------------------

int GridLayoutGroup::CountChildren() const {
    int n = 0;
    ForEachChild([&](RectTransform&) { ++n; });
    return n;
}

int GridLayoutGroup::Columns(int children, float width) const {
    const int count = std::max(1, constraintCount);
    switch (constraint) {
        case GridConstraint::FixedColumnCount: return count;
        // Rounds up so that the children fit in the given number of rows: 7 children in 3 rows
        // need (7 + 2) / 3 = 3 columns.
        case GridConstraint::FixedRowCount: return std::max(1, (children + count - 1) / count);
        case GridConstraint::Flexible: break;
    }
    const float inner = width - static_cast<float>(padding.horizontal());
    const float step = cellSize.x + spacing.x;
    // n cells take n * cellSize.x plus n - 1 gaps, so adding one gap to the inner width allows a
    // plain division by the step. Inner width 320 with cells of 100 and spacing 10 gives 330 / 110
    // = 3. The small term keeps an exact fit from being floored to one less by float rounding, and
    // a step that is not positive falls back to one column instead of dividing by it.
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor((inner + spacing.x) / step + 1e-4f))) : 1;
}

glm::vec2 GridLayoutGroup::PreferredSize(glm::vec2 ownSize) {
    const int n = CountChildren();
    // Capping at the number of children stops a few cells in a wide grid from claiming empty
    // columns. The inner max keeps cols at 1 or more, which the division for rows relies on.
    const int cols = std::min(Columns(n, ownSize.x), std::max(n, 1));
    const int rows = n == 0 ? 0 : (n + cols - 1) / cols;
    return Padding(padding) +
           glm::vec2(static_cast<float>(cols) * cellSize.x + static_cast<float>(std::max(cols - 1, 0)) * spacing.x,
                     static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * spacing.y);
}

void GridLayoutGroup::Arrange(glm::vec2 ownSize) {
    const int n = CountChildren();
    // Returning here keeps cols at least 1 for the divisions and the modulo below.
    if (n == 0) return;
    const int cols = std::min(Columns(n, ownSize.x), n);
    const int rows = (n + cols - 1) / cols;
    const glm::vec2 block{static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x,
                          static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
    const glm::vec2 inner = ownSize - Padding(padding);
    // The block is aligned as a whole, so an incomplete last row still starts at the block's left
    // edge.
    const glm::vec2 origin = glm::vec2(static_cast<float>(padding.left), static_cast<float>(padding.top)) + (inner - block) * AlignmentShare();
    int i = 0;
    ForEachChild([&](RectTransform& child) {
        const int col = i % cols, row = i / cols;
        // Cells fill from left to right, then downwards. With 3 columns, child 4 lands in column
        // 1, row 1; cells of 100x50 and spacing 10 put it at (110, 60) from the origin. The
        // child's own size is replaced by cellSize.
        Place(child, origin + glm::vec2(static_cast<float>(col), static_cast<float>(row)) * (cellSize + spacing), cellSize);
        ++i;
    });
}

void GridLayoutGroup::Fields(FieldVisitor& v) {
    LayoutGroup::Fields(v);
    v.Field("cellSize", cellSize);
    v.Field("spacing", spacing);
    v.Field("constraint", constraint);
    v.Field("constraintCount", constraintCount);
}

// ---- fitter ------------------------------------------------------------------

void ContentSizeFitter::SetLayout() {
    if (RectTransform* own = RectTransform::Of(gameObject())) SetLayout(ParentSize(*own));
}

// Takes the parent's size from the caller, so a rebuild can fit an element against the size it is
// currently working with.
void ContentSizeFitter::SetLayout(glm::vec2 parentSize) {
    RectTransform* own = RectTransform::Of(gameObject());
    if (!own) return;
    const FitMode modes[2] = {horizontalFit, verticalFit};
    if (modes[0] == FitMode::Unconstrained && modes[1] == FitMode::Unconstrained) return;
    const glm::vec2 ownSize = own->SizeIn(parentSize);
    LayoutGroup* group = own->layoutGroup();
    // A group outranks text on the same element, matching the order in PreferredSizeOf.
    Text* text = group ? nullptr : own->text();
    // Measuring can recurse through a whole subtree, so each kind is computed only if an axis asks
    // for it.
    const bool wantsPreferred = modes[0] == FitMode::PreferredSize || modes[1] == FitMode::PreferredSize;
    const bool wantsMinimum = modes[0] == FitMode::MinSize || modes[1] == FitMode::MinSize;
    // These starting values stand when there is nothing to measure: a preferred fit then keeps the
    // present size, and a minimum fit goes to zero.
    glm::vec2 preferred = ownSize, minimum{0.0f};
    if (group) {
        if (wantsPreferred) preferred = group->PreferredSize(ownSize);
        if (wantsMinimum) minimum = group->MinSize(ownSize);
    } else if (text && wantsPreferred) {
        preferred = text->preferredSize();
    }
    for (int a = 0; a < 2; ++a) {
        if (modes[a] == FitMode::Unconstrained) continue;
        const float want = modes[a] == FitMode::PreferredSize ? preferred[a] : minimum[a];
        // Solves SizeIn for sizeDelta, since stretched anchors already supply part of the size. To
        // be 150 wide in a parent of 400 with anchors at 0.25 and 0.5, sizeDelta must be 150 - 100
        // = 50.
        own->sizeDelta[a] = want - parentSize[a] * (own->anchorMax[a] - own->anchorMin[a]);
    }
}

// If the group is disabled, EnabledGroup returns null and the fitter does its work here.
void ContentSizeFitter::LateUpdate() {
    // A layout group on the element applies its fitter itself, just before placing.
    if (EnabledGroup(gameObject())) return;
    SetLayout();
}

void ContentSizeFitter::Awake() {
    _rect = RectTransform::Of(gameObject());
    if (RectTransform* r = _rect.Get()) r->_fitter = this;
}

void ContentSizeFitter::OnDestroy() {
    if (RectTransform* r = _rect.Get(); r && r->_fitter == this) r->_fitter = nullptr;
    _rect.Reset();
}

void ContentSizeFitter::Fields(FieldVisitor& v) {
    Behaviour::Fields(v);
    v.Field("horizontalFit", horizontalFit);
    v.Field("verticalFit", verticalFit);
}

// ---- rebuilder ---------------------------------------------------------------

namespace {

// Leaves first: each element's children are fitted and placed before the element itself.
void UpPass(RectTransform& node, glm::vec2 parentSize, bool root) {
    // A root without a parent rectangle uses rect(), because SizeIn knows only anchors and
    // sizeDelta, whereas a root screen canvas takes its size from the screen.
    glm::vec2 own = root ? node.rect().size() : node.SizeIn(parentSize);
    for (Transform* t : node.transform().children()) {
        GameObject& child = t->gameObject();
        if (!child.activeInHierarchy()) continue;
        if (RectTransform* r = RectTransform::Of(child)) UpPass(*r, own, false);
    }
    if (ContentSizeFitter* f = node.contentSizeFitter()) {
        f->SetLayout(parentSize);
        // The fitter may just have changed sizeDelta, so the size is read again before the group
        // places its children. The children below were still measured against the earlier size,
        // which is one reason for the second pass.
        own = root ? node.rect().size() : node.SizeIn(parentSize);
    }
    if (LayoutGroup* g = node.layoutGroup()) g->SetLayout(own);
}

// Then from the root: a group whose size changed since it placed its children places them again.
void DownPass(RectTransform& node, glm::vec2 own) {
    // In the first pass a nested group places its children before its parent gives it a final
    // size. If a column then stretches that group from 200 to 300 wide, the stored size differs
    // and the group is laid out again at 300.
    if (LayoutGroup* g = node.layoutGroup(); g && g->laidOutSize() != own) g->SetLayout(own);
    for (Transform* t : node.transform().children()) {
        GameObject& child = t->gameObject();
        if (!child.activeInHierarchy()) continue;
        // Read after this node's group has run, so the child's size includes what Place wrote.
        if (RectTransform* r = RectTransform::Of(child)) DownPass(*r, r->SizeIn(own));
    }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    const bool top = root.parentRect() == nullptr;
    UpPass(root, ParentSize(root), top);
    // The root's rectangle is fetched afresh because its own fitter may have resized it on the way
    // up.
    DownPass(root, root.rect().size());
}

}  // namespace engine
