#pragma once
// A letter of the curtain: dragged like any draggable letter, but always judged by the
// curtain's controller, and nothing stops it being picked up while its task runs.
#include "exercises/items/pismenko.h"

class pismenko_opona : public pismenko {
 protected:
  bool can_pick_up() const override { return true; }
  pismenko_commander* judge() const override;
};
