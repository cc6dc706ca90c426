// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/otworz_zdjecie.h"

#include <QByteArray>
#include <QString>

namespace kadrel {

// The caption a photo carries, written into it by another program: XMP dc:description (its
// Polish alternative first, else the default language, else the first), IPTC Caption-Abstract
// (2:120, in the character set 1:90 names), EXIF ImageDescription, EXIF UserComment (in the
// character code of its first eight bytes); the first that is not empty once made one line
// and trimmed. A camera's own filler ("OLYMPUS DIGITAL CAMERA") is no caption.
QString PodpisZMetadanych(const MetadaneZdjecia& metadane);

// The four sources one by one, each one line and trimmed; empty when absent or unreadable.
QString OpisXmp(const QByteArray& xmp);
QString OpisIptc(const QByteArray& iptc);
QString OpisExif(const QByteArray& exif);
QString KomentarzExif(const QByteArray& exif);

} // namespace kadrel
