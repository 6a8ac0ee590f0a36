#pragma once
// The short ready screen between the ladder and a match: "Připravit, pozor…" and the
// start button "Teď!". It sets the match up: the first round and an empty star row.
#include "engine/engine.h"

class controller_fighter_nastaveni : public engine::Instance {
 public:
  void on_create() override;
  void on_draw() override;
};
