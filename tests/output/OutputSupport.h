// Shared fixture of the output tests: a TJGdata whose protected state the
// tests reach, a view of the lines written, and a table runner.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "exchange/JwwGaibu.h"

struct OutProbe : TJGdata {
    using TJGdata::ConvColNo;
    using TJGdata::ConvLtpNo;
    using TJGdata::w_Col;
    using TJGdata::w_CrvFl;
    using TJGdata::w_CrvNo;
    using TJGdata::w_DimFl;
    using TJGdata::w_FlgCol;
    using TJGdata::w_FlgFont;
    using TJGdata::w_FlgLGrp;
    using TJGdata::w_FlgLay;
    using TJGdata::w_FlgSCol;
    using TJGdata::w_Font;
    using TJGdata::w_IPNo;
    using TJGdata::w_Attr;
    using TJGdata::w_LGrp;
    using TJGdata::w_Lay;
    using TJGdata::w_Mjs;
    using TJGdata::w_MjsC;
    using TJGdata::w_MjsD;
    using TJGdata::w_MjsH;
    using TJGdata::w_MjsW;
    using TJGdata::w_SlCol;
    using TJGdata::w_Wid;

    OutProbe() { S_Init(); }

    // The lines of the output buffer in use.
    std::vector<std::u16string> Lines() const {
        return std::vector<std::u16string>(t_Mem.begin(), t_Mem.begin() + t_MemN);
    }
};

using Lines = std::vector<std::u16string>;

// One row of a command table: what the caller does to a fresh object right
// after S_Init, and the lines the buffer must then hold.
struct CommandCase {
    const char* name;
    std::function<void(OutProbe&)> calls;
    Lines expected;
};

inline void RunCommandTable(const std::vector<CommandCase>& table) {
    for (const CommandCase& c : table) {
        SCOPED_TRACE(c.name);
        OutProbe g;
        c.calls(g);
        EXPECT_EQ(g.Lines(), c.expected);
    }
}
