#pragma once
// Keeps the interface in the player's language, on "GUI": it owns the scene's InterfaceTexts
// (the scene draws every interface text through it), takes the stored language at start-up and
// switches at once whenever the stored "lang" changes (it watches the key: a language button, the
// first-run choice, the console).
#include "platform/scene/component.h"
#include "scene/interface_texts.h"

namespace game {

class interface_language : public eng::ComponentOf<interface_language> {
 public:
  /// The texts the scene draws through; the scene builder hands them to the scene before it
  /// makes any text.
  const InterfaceTexts& texts() const { return texts_; }
  /// Draws the interface in the stored "lang" at once.
  void use_stored_language();

  void awake() override;
  // Again at start-up: a debug build's first-run data may have cleared the stored choice.
  void start() override { use_stored_language(); }
  void on_removed() override;
  eng::OpTable ops() const override;

 private:
  InterfaceTexts texts_;
};

}  // namespace game
