/*
 * Subscribes a look to its skin at Awake and remembers that skin, so OnDestroy unsubscribes from
 * the same one even if `definition` has changed.
 */
#include "Modules/SkinSelector/ABindSkinItem.h"

void ABindSkinItem::Awake() {
    _subscribed = definition;
    if (auto* skin = _subscribed.Get()) skin->IsSelected.AddListener<&ABindSkinItem::OnSelected>(this);
}

void ABindSkinItem::OnDestroy() {
    if (auto* skin = _subscribed.Get()) skin->IsSelected.RemoveListener<&ABindSkinItem::OnSelected>(this);
    _subscribed.Reset();
}
