// The message after a failed save: what happened, the folder, and the advice
// for the reason the exchange library gives.
#include <gtest/gtest.h>

#include "app/FailedSave.h"

TEST(FailedSave, MessageNamesTheFolderAndAdvisesByReason) {
    const std::u16string generic =
        u"フォルダーに書き込めるか、ディスクに空きがあるかを確かめてから、もう一度実行してください。";
    const struct {
        TJGfileError reason;
        std::u16string advice;
    } cases[] = {
        {TJGfileError::AccessDenied,
         u"このフォルダーには書き込めません（Program Files の中など）。CenterLine フォルダーをドキュメントなど"
         u"書き込める場所へ移し、Jw_cad の外部変形をそこから実行してください。"},
        {TJGfileError::DiskFull, u"ディスクの空きが足りません。空きを作ってから、もう一度実行してください。"},
        {TJGfileError::SharingViolation,
         u"JWC_TEMP.TXT をほかのプログラムが使っています。そのプログラムを閉じてから、もう一度実行してください。"},
        {TJGfileError::NotFound, generic},
        {TJGfileError::Other, generic},
        {TJGfileError::None, generic},
    };
    const std::u16string folder = u"C:\\Program Files\\Jw_cad\\CenterLine\\";
    for (const auto& c : cases)
        EXPECT_EQ(FailedSaveMessage(folder, c.reason),
                  u"中心線を書き込めませんでした。図面には何も作図されません。\n\nフォルダー: " + folder + u"\n\n" +
                      c.advice)
            << static_cast<int>(c.reason);
}
