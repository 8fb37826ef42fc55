#pragma once
// An authored reference to an observable value: a view model and a property name (see
// PropertyReference for resolution and caching).
#include "Core/MVVM/ObservableData.h"
#include "Core/MVVM/PropertyReference.h"
#include "Core/MVVM/ViewModelUtil.h"

namespace Core::MVVM {

template <class T>
class ObservableDataReference : public PropertyReference<ObservableData<T>, &ViewModelUtil::GetData<T>> {};

}  // namespace Core::MVVM
