#pragma once
// A component of a form that is built the first time it is used: a file dialog costs more to build than
// most whole forms, and many runs never open it. It behaves as a pointer to the component; the builder
// gives it a parent, which owns it from then on.
#include <functional>
#include <utility>

template <class Component>
class On_Demand {
 public:
  explicit On_Demand(std::function<Component*()> build) : build_(std::move(build)) {}
  On_Demand(const On_Demand&) = delete;
  On_Demand& operator=(const On_Demand&) = delete;

  Component* get()
  {
    if (!component_) component_ = build_();
    return component_;
  }
  Component* operator->() { return get(); }
  // True once the component exists.
  bool Built() const { return component_ != nullptr; }

 private:
  std::function<Component*()> build_;
  Component* component_ = nullptr;
};
