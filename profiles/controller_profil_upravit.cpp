/*
 * Edits one child's name and animal in fields of its own and hands them to the profiles only when
 * "Uložit" is tapped. on_create fills the fields from the profile being edited and lays out
 * animals, keys and buttons; the keys report back through pis, and on_update opens the save button
 * once the name will do. Deleting goes through ask_delete, which locks the buttons and sets
 * potvrzeni until close_question undoes both or the profile is deleted.
 */
#include "profiles/controller_profil_upravit.h"

#include "core/global_state.h"
#include "core/profily.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "language/letters.h"
#include "profiles/button_akce.h"
#include "ui/button_zpet.h"
#include "profiles/klavesa.h"
#include "ui/text_fit.h"
#include "profiles/zvire_volba.h"
#include "ui/text_colour.h"

using namespace engine;

namespace {

const char* const keyboard[] = {"Á Č Ď É Ě Í Ň Ó Ř Š Ť Ú Ů Ý Ž", "Q W E R T Z U I O P", "A S D F G H J K L",
                                "Y X C V B N M"};
constexpr float key_step = 112;
constexpr float row_step = 105;

// Keys are parted by spaces and may take several bytes; the last has no space after it, so it is
// added after the loop.
std::vector<std::string> split(const std::string& row) {
  std::vector<std::string> keys;
  std::string key;
  for (const std::string& c : utf8_chars(row)) {
    if (c == " ") {
      keys.push_back(key), key.clear();
    } else {
      key += c;
    }
  }
  if (!key.empty()) keys.push_back(key);
  return keys;
}

}  // namespace

void controller_profil_upravit::on_create() {
  log_line("Controller: profil_upravit");
  Engine& e = engine();
  const global_state& g = global();
  const profil_ditete* editing = najdi_profil(g.profil_upravovany);
  if (editing) {
    jmeno = editing->jmeno;
    zvire = editing->zvire;
  } else {
    // A new child takes the first animal no other child has.
    zvire = 0;
    // Each step scans all the children again, since they need not be in order of animal: with 0
    // and 1 taken it stops at 2. The last animal is taken unchecked when all before it are in use.
    for (bool taken = true; taken && zvire < zvirata_count - 1;) {
      taken = false;
      for (const profil_ditete& p : g.profily) taken = taken || p.zvire == zvire;
      if (taken) ++zvire;
    }
  }
  e.create<button_zpet>(250, 80, 0);
  const float cx = g.display_width / 2;
  // Centres a layout made for a height of 1080: at 1200 everything moves down by 60.
  const float oy = (g.display_height - 1080) / 2;
  for (int k = 0; k < zvirata_count; ++k) {
    // 3.5 is the middle of 0 to 7, so eight animals run from 665 left of the centre to 665 right
    // of it.
    auto* a = e.create<zvire_volba>(cx + (static_cast<float>(k) - 3.5f) * 190, oy + 215, -100);
    a->zvire = k;
  }
  std::size_t rows = std::size(keyboard);
  for (std::size_t r = 0; r < rows; ++r) {
    std::vector<std::string> keys = split(keyboard[r]);
    if (r + 1 == rows) keys.push_back(klavesa::mazat);
    // The last row has seven letters and the double-width delete key: 7 * 112 + 224 = 1008, so it
    // starts 504 left of the centre.
    float width = 0;
    for (const auto& k : keys) width += k == klavesa::mazat ? 2 * key_step : key_step;
    float kx = cx - width / 2;
    for (const std::string& k : keys) {
      float w = k == klavesa::mazat ? 2 * key_step : key_step;
      auto* key = e.create<klavesa>(kx + w / 2, oy + 510 + row_step * static_cast<float>(r), -100);
      key->znak = k;
      key->set_width(w - 12);
      kx += w;
    }
  }
  auto* space = e.create<klavesa>(cx, oy + 510 + row_step * static_cast<float>(rows), -100);
  space->znak.assign(1, ' ');
  space->set_width(560);

  auto* save = e.create<button_akce>(g.display_width - 250, g.display_height - 80, 0);
  save->button_text = "Uložit";
  save->scale_x = save->scale_y = 0.5f;
  save->set_font("H3");
  // Captures nothing: the editor and the slot are looked up when the button acts.
  save->akce = [](Engine& en) {
    auto* editor = en.first<controller_profil_upravit>();
    if (!editor) return;
    const int slot = global().profil_upravovany;
    if (najdi_profil(slot))
      uprav_profil(en, slot, editor->jmeno, editor->zvire);
    else
      pridej_profil(en, editor->jmeno, editor->zvire);
    en.goto_screen("profily");
  };
  save_ = save->id();
  // Offered only while there is another child, so the last one cannot be deleted from here.
  if (editing && g.profily.size() > 1) {
    auto* del = e.create<button_akce>(250, g.display_height - 80, 0);
    del->button_text = "Smazat dítě";
    del->scale_x = del->scale_y = 0.5f;
    del->set_font("H4");
    del->zmena_obrazovky = false;
    del->akce = [](Engine& en) {
      if (auto* editor = en.first<controller_profil_upravit>()) editor->ask_delete();
    };
  }
  h2_ = e.assets().font("H2");
  h3_ = e.assets().font("H3");
}

// set_enabled writes button_lock, so it must not run while the question is up: with a fitting name
// it would unlock the save button under the veil.
void controller_profil_upravit::on_update() {
  // "Uložit" waits for a name a parent may give.
  if (auto* save = dynamic_cast<button_akce*>(engine().find(save_)))
    if (!save->button_select && !potvrzeni) save->set_enabled(platne_jmeno(jmeno));
}

void controller_profil_upravit::pis(const std::string& znak) {
  // Split into characters, so that the limit counts letters and deleting takes a whole "Š", not
  // one of its two bytes.
  std::vector<std::string> chars = utf8_chars(jmeno);
  if (znak == klavesa::mazat) {
    if (!chars.empty()) chars.pop_back();
  } else if (znak == " ") {
    if (!chars.empty() && chars.back() != " " && chars.size() < jmeno_max_letters) chars.push_back(" ");
  } else if (chars.size() < jmeno_max_letters && je_pismeno_jmena(znak)) {
    chars.push_back(chars.empty() || chars.back() == " " ? s2v(znak) : v2ss(znak));
  }
  jmeno.clear();
  for (const std::string& c : chars) jmeno += c;
}

void controller_profil_upravit::ask_delete() {
  Engine& e = engine();
  const global_state& g = global();
  potvrzeni = true;
  depth = depth_question;  // the veil over the keys and animals, under the two buttons
  // Done before the two answers are created, as the loop would lock them too.
  for (auto* b : e.each<button_parent>()) b->button_lock = true;
  auto* yes = e.create<button_akce>(g.display_width / 2 - 260, g.display_height / 2 + 120, depth_question - 1);
  yes->button_text = "Ano, smazat";
  yes->scale_x = yes->scale_y = 0.55f;
  yes->set_font("H3");
  yes->akce = [](Engine& en) {
    smaz_profil(en, global().profil_upravovany);
    en.goto_screen("profily");
  };
  auto* no = e.create<button_akce>(g.display_width / 2 + 260, g.display_height / 2 + 120, depth_question - 1);
  no->button_text = "Ne";
  no->scale_x = no->scale_y = 0.55f;
  no->set_font("H3");
  no->zmena_obrazovky = false;
  no->akce = [](Engine& en) {
    if (auto* editor = en.first<controller_profil_upravit>()) editor->close_question();
  };
  question_ = {yes->id(), no->id()};
}

void controller_profil_upravit::close_question() {
  Engine& e = engine();
  potvrzeni = false;
  depth = 0;
  for (InstanceId id : question_)
    if (Instance* b = e.find(id)) b->destroy();
  // This also unlocks the save button when the name does not fit; on_update sets that right on its
  // next run.
  for (auto* b : e.each<button_parent>()) b->button_lock = false;
}

void controller_profil_upravit::on_draw() {
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  const float cx = g.display_width / 2;
  const float oy = (g.display_height - 1080) / 2;
  draw_title(engine(), cx, 80, najdi_profil(g.profil_upravovany) ? "Upravit dítě" : "Nové dítě");
  gfx.round_rect(cx - 450, oy + 320, 900, 104, 25, c_white);
  gfx.round_rect_outline(cx - 440, oy + 330, 880, 84, 15, 3, rgb(0xC0C0C0));
  TextStyle style;
  style.font = h2_;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = dark_blue;
  if (jmeno.empty()) {
    style.alpha = 0.4f;
    gfx.text(cx, oy + 372, "Napište jméno dítěte", style);
  } else {
    gfx.text(cx, oy + 372, jmeno, style);
  }
  if (!potvrzeni) return;
  gfx.rect(-100, -100, g.display_width + 200, g.display_height + 200, c_black, 0.4f);
  gfx.round_rect(cx - 560, g.display_height / 2 - 230, 1120, 460, 25, c_white);
  gfx.round_rect_outline(cx - 550, g.display_height / 2 - 220, 1100, 440, 15, 3, rgb(0xC0C0C0));
  // Undoes the 0.4 that an empty name sets above.
  style.alpha = 1;
  style.font = h2_;
  const std::string question = "Opravdu smazat dítě " + jmeno + "?";
  // The question holds the name, so its width varies: it is fitted to 1040, inside the frame of
  // 1100, and the scale is put back to 1 for the next line.
  style.scale_x = style.scale_y = text_fit(engine(), h2_, question, 1040);
  gfx.text(cx, g.display_height / 2 - 140, question, style);
  style.scale_x = style.scale_y = 1;
  style.font = h3_;
  gfx.text(cx, g.display_height / 2 - 40, "Jeho hvězdy a výsledky zmizí.", style);
}
