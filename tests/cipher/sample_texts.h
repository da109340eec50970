#pragma once

#include <QString>

namespace tablebee::test {

/// A text shaped like a sync message of at least `bytes` UTF-8 bytes: order records with notes
/// in several scripts, emoji, and a Base64 photo field, repeated.
inline QString sampleMessage(qsizetype bytes)
{
    const QString record = QString::fromUtf8(
        R"({"table":7,"dish":"Phở bò","note":"不要香菜 · بدون بصل · 🌶️🍜👨‍👩‍👧","photo":")"
        R"(iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="},)");
    const qsizetype recordBytes = record.toUtf8().size();
    return record.repeated(bytes / recordBytes + 1);
}

} // namespace tablebee::test
