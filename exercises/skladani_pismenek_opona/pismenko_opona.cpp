/*
 * Finds the letter's judge by type: the first curtain controller in the engine.
 */
#include "exercises/skladani_pismenek_opona/pismenko_opona.h"

#include "exercises/skladani_pismenek_opona/controller_skladani_pismenek_opona.h"

pismenko_commander* pismenko_opona::judge() const { return engine().first<controller_skladani_pismenek_opona>(); }
