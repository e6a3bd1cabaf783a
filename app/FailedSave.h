// What the user is told when the centre lines could not be written into the
// transfer file: the host then draws nothing, so the tool says so, names its
// folder and says what to do for the reason the exchange library gives.
#pragma once

#include <string>

#include "exchange/JwwGaibu.h"

// The message box's text: what happened, the folder, one line of advice.
std::u16string FailedSaveMessage(const std::u16string& folder, TJGfileError reason);
