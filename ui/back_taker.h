#pragma once
// Something on a screen that takes the Back button before the Back map does: a dialog
// in front of the page (the parental gate) closes on Back and the page stays. The Back
// button asks every live one in creation order; the first that takes it ends the press.
#include "engine/engine.h"

class back_taker {
 public:
  virtual ~back_taker() = default;
  // True when this press of Back was used here.
  virtual bool take_back(engine::Engine& e) = 0;
};
