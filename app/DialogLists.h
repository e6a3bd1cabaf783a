// The fixed texts of the dialog.
#pragma once

#include <string>
#include <vector>

std::vector<std::u16string> LineColourItems();   // 266 entries, index = col
std::vector<std::u16string> LineTypeItems();     // 51 entries, index = ltp
std::vector<std::u16string> LineWidthItems();    // 26 width texts
std::vector<std::u16string> HelpLines();         // the memo's 21 lines
