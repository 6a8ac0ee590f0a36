/*
 * Points the inherited tap and box at a different flag.
 */
#include "ui/button_nastaveni_vp_nv.h"

#include "core/global_state.h"

int& button_nastaveni_vp_nv::all_letters() const { return global().param_vp_nv; }
