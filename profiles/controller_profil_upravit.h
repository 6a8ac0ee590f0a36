#pragma once
// The parent's editor of a child: a new one (profil_upravovany 0) or one that is there.
// Eight animals to pick from, the name typed on an on-screen Czech keyboard (1 to 20
// letters), "Uložit", and for a child that is there "Smazat dítě" with a confirmation.
// Reached only through the parental gate of the chooser.
#include <array>
#include <string>

#include "engine/engine.h"

class button_akce;

class controller_profil_upravit : public engine::Instance {
 public:
  static constexpr int depth_question = -1050;

  std::string jmeno;
  int zvire = 0;
  bool potvrzeni = false;  // the question "really delete?" is up

  void on_create() override;
  void on_update() override;
  void on_draw() override;

  // A key was tapped: a letter (a capital at a name's start and after a space, else
  // small), a space, or klavesa::mazat.
  void pis(const std::string& znak);

 private:
  void ask_delete();
  void close_question();
  engine::InstanceId save_ = 0;
  std::array<engine::InstanceId, 2> question_{};  // its two answers, which go with it
  engine::FontId h2_ = -1, h3_ = -1;
};
