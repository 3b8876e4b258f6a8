#pragma once
// A button: a click (press and release on it) calls its bound operation, by name, on the first
// component of the target object that has an operation of that name.
#include <string>

#include "platform/scene/component.h"

namespace eng {

class Button : public ComponentOf<Button> {
 public:
  /// Binds the click to operation `op` of `target` with `arg`.
  void bind(ObjectId target, std::string op, OpArg arg = {});
  bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  ObjectId target() const { return target_; }
  const std::string& op() const { return op_; }
  /// Performs the click (as a release over the button would).
  void click();

  bool handles_pointer() const override { return true; }
  void pointer_clicked(const PointerEvent&) override { click(); }
  void remap_refs(const RefRemap& remap) override { target_ = remap(target_); }

 private:
  ObjectId target_;
  std::string op_;
  OpArg arg_;
  bool interactable_ = true;
};

}  // namespace eng
