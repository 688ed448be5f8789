// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <string>

namespace orrimo_launcher::app {

// A text of the catalogue (UTF-8) as the window shows it, every character as the catalogue has
// it: QString::fromStdString would drop a leading U+FEFF as a byte-order mark, but inside a
// name or a blurb it is a character like any other.
inline QString catalogue_text(const std::string& utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(utf8.data(), qsizetype(utf8.size())));
}

} // namespace orrimo_launcher::app
