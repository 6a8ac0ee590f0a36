#pragma once
// The next-page button: "Konec" on the last page, where it ends the story.
#include "stories/button_pohadka.h"

class button_pohadka_dalsi : public button_pohadka {
 public:
  void on_update() override;

 protected:
  void turn() override;
};
