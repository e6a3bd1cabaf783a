#include "app/FailedSave.h"

namespace {

std::u16string Advice(TJGfileError reason) {
    switch (reason) {
        case TJGfileError::AccessDenied:
            return u"このフォルダーには書き込めません（Program Files の中など）。CenterLine フォルダーを"
                   u"ドキュメントなど書き込める場所へ移し、Jw_cad の外部変形をそこから実行してください。";
        case TJGfileError::DiskFull:
            return u"ディスクの空きが足りません。空きを作ってから、もう一度実行してください。";
        case TJGfileError::SharingViolation:
            return u"JWC_TEMP.TXT をほかのプログラムが使っています。そのプログラムを閉じてから、"
                   u"もう一度実行してください。";
        case TJGfileError::None:
        case TJGfileError::NotFound:
        case TJGfileError::Other:
            break;
    }
    return u"フォルダーに書き込めるか、ディスクに空きがあるかを確かめてから、もう一度実行してください。";
}

}  // namespace

std::u16string FailedSaveMessage(const std::u16string& folder, TJGfileError reason) {
    return u"中心線を書き込めませんでした。図面には何も作図されません。\n\nフォルダー: " + folder + u"\n\n" +
           Advice(reason);
}
