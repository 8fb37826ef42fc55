#pragma once
// An authored reference to a command: ObservableCommandReference<> for a command without a
// payload, ObservableCommandReference<T> for one with a payload of T (see PropertyReference for
// resolution and caching).
#include "Core/MVVM/ObservableCommand.h"
#include "Core/MVVM/PropertyReference.h"
#include "Core/MVVM/ViewModelUtil.h"

namespace Core::MVVM {

template <class T = void>
class ObservableCommandReference
    : public PropertyReference<ObservableCommand<T>, &ViewModelUtil::GetCommand<T>> {};

}  // namespace Core::MVVM
