#pragma once
// The tournament ladder: twenty tournament tiles in four groups and the bonus tile, each
// group behind its header illustration with a motto, in a strip the child drags
// sideways. It has no drift of its own, and it opens near the tournament that is next.
#include "ui/scroll_list_controller.h"

class controller_procvicovani_seznam_fighter : public scroll_list_controller {
 public:
  void on_create() override;
  void on_draw() override;

  // The motto of a header (0..4), and the text a locked header shows instead.
  static const char* motto(int header);
  static constexpr const char* locked_text = "Pro odemknutí\ndokonči předchozí cvičení";

 private:
  engine::SpriteId headers_[5] = {-1, -1, -1, -1, -1};
};
