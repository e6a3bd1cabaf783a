// The settings file beside the program file: the dialog's choices and the
// window position, 13 lines of one value each.
//
// Lines, in order: Fmx, Fmy, ch1 .. ch7, hlen, col, ltp, wid; numbers in the
// system's number texts (IntToText/RealToText, read with TextToInt/TextToReal),
// check boxes as "1"/"0" (read with TextToBool). Missing lines keep the
// defaults of TToolOptions; a line that does not convert gives the
// converter's value for bad input (0, false); a width outside -1 .. 30000
// becomes -1.
//
// Reading: a byte-order mark selects UTF-8, UTF-16LE or UTF-16BE, otherwise
// the ANSI code page; lines end at CR LF, CR or LF; a last line without a line
// end counts; a NUL ends the text. A missing or unreadable file, or a folder
// under the path, gives the defaults.
//
// Writing: UTF-8 with the mark EF BB BF, CR LF after every line. The new
// content goes to a scratch file beside the target ("<path>.~tmp"), which then
// replaces the target, so a failure leaves the previous file as it was. When
// the scratch file cannot be created or cannot replace the target, the file
// is written in place instead, and if that fails too the half-written file is
// deleted. The result tells whether the new content was saved; nothing is
// reported.
#pragma once

#include <string>
#include <string_view>

#include "app/ToolOptions.h"

// The program file's path with its extension replaced by ".dat": everything
// from the last "." that follows the last "\", "/" or ":" is replaced; a name
// without such a point gets ".dat" appended.
std::u16string SettingsFilePath(const std::u16string& programPath);

// The program's folder: its path up to and including the last "\", "/" or
// drive colon; empty when there is none.
std::u16string ProgramFolder(const std::u16string& programPath);

TToolOptions ParseSettings(std::string_view bytes);
std::string SettingsBytes(const TToolOptions& opt);

TToolOptions LoadSettings(const std::u16string& path);
bool SaveSettings(const std::u16string& path, const TToolOptions& opt);
