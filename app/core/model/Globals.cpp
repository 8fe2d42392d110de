/*
 * Defines two program-wide strings that start empty until assigned elsewhere.
 */
#include "core/model/Globals.h"

QString g_SystemName;
QString g_SystemJahr;
