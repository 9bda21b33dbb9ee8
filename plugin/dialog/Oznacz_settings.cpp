/*
 * Keeps one options record in a function-local static, so every caller shares the same object.
 */
#include "Oznacz_settings.h"

Oznacz_settings& Oznacz_settings::instance()
{
    static Oznacz_settings settings;
    return settings;
}
