#pragma once
// A screen that is not built yet: it names itself, says it is coming, and has a working
// Back button, so every road through the game can be walked.
#include <string>

#include "engine/engine.h"

class controller_placeholder : public engine::Instance {
 public:
  controller_placeholder(std::string screen, std::string title) : screen_(std::move(screen)), title_(std::move(title)) {}

  void on_create() override;
  void on_draw() override;

 private:
  std::string screen_, title_;
};
