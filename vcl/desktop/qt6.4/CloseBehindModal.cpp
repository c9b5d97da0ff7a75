/*
 * Answers yes on every platform, without asking Qt anything.
 */
#include "vcl/desktop/CloseBehindModal.h"

bool CloseRequestsPassQtModality()
{
    return true;
}
