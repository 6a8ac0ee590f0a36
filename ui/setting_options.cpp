/*
 * Turns an option value into a captioned button on the settings screen. make_setting_option finds
 * the option's row, and the function pointer in that row creates the button in the column it
 * picks. The rows expand from the same setting_options.inc as the enum, so one entry there yields
 * both.
 */
#include "ui/setting_options.h"

#include "core/global_state.h"
#include "engine/log.h"
#include "ui/button_nastaveni_dia.h"
#include "ui/button_nastaveni_hacky.h"
#include "ui/button_nastaveni_ltr.h"
#include "ui/button_nastaveni_lvl.h"
#include "ui/button_nastaveni_text.h"
#include "ui/button_nastaveni_toggle.h"
#include "ui/button_nastaveni_vp.h"
#include "ui/button_nastaveni_vp_nv.h"
#include "ui/letter_sets.h"

using engine::Engine;

namespace {

// An option of its kind in the left column (the word options) or the middle one.
template <class Option>
void make_left(Engine& e, const setting_option_row& row, float left, float, float y) {
  e.create<Option>(left, y, 0)->button_text = row.caption;
}

// The unnamed column parameter keeps the signature that the row's make pointer requires.
template <class Option>
void make_middle(Engine& e, const setting_option_row& row, float, float middle, float y) {
  e.create<Option>(middle, y, 0)->button_text = row.caption;
}

// The word exercises' set stands with the word options on the left; the letter
// exercises' in the middle.
void make_all_letters(Engine& e, const setting_option_row& row, float left, float middle, float y) {
  // One base pointer holds either kind, so the caption is set in one place below.
  button_nastaveni_vp* all = nullptr;
  if (selected_letter_set() == letter_set_kind::letters)
    all = e.create<button_nastaveni_vp_nv>(middle, y, 0);
  else
    all = e.create<button_nastaveni_vp>(left, y, 0);
  all->button_text = row.caption;
}

}  // namespace

const std::vector<setting_option_row>& setting_option_rows() {
  // Built on the first call and never changed, so row pointers handed out stay valid until the
  // program exits.
  static const std::vector<setting_option_row> rows = {
#define VRINDLA_OPTION(name, saved_key, caption, maker) {setting_option::name, saved_key, caption, maker},
#include "ui/setting_options.inc"
#undef VRINDLA_OPTION
  };
  return rows;
}

const setting_option_row* setting_option_row_of(setting_option option) {
  for (const setting_option_row& row : setting_option_rows())
    if (row.option == option) return &row;
  return nullptr;
}

void make_setting_option(Engine& e, setting_option option, float left, float middle, float y) {
  const setting_option_row* row = setting_option_row_of(option);
  if (!row) {
    // A value without a row leaves the screen without that button; the caller gets no signal
    // beyond this log line.
    engine::log_line("Settings: unknown option " + std::to_string(static_cast<int>(option)));
    return;
  }
  row->make(e, *row, left, middle, y);
}
