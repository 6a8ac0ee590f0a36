#pragma once
// The next-page button: "Konec" on the last page, where it ends the story.
#include "stories/button_pohadka.h"

class button_pohadka_dalsi : public button_pohadka {
 public:
  void on_update() override;
  bool at_rest() const override { return true; }  // it writes the same again every frame

 protected:
  void turn() override;
};
