// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <optional>

namespace kadrel {

// What of the photographer's own was in the segments left out.
struct UsunieteDaneTla {
    bool polozenie = false;    // a GPS position (EXIF or XMP)
    bool numerSeryjny = false; // the camera's or the lens's serial number (EXIF or XMP)
    bool metadane = false;     // any EXIF, XMP, IPTC, comment or maker data at all

    bool operator==(const UsunieteDaneTla&) const = default;
};

struct TloBezMetadanych {
    QByteArray jpeg;
    UsunieteDaneTla usuniete;
};

// The JPEG without its metadata, losslessly: the marker segments of EXIF, XMP, IPTC, comments
// and makers' own APPn data go, and whatever follows the end of the image (more pictures, each
// with metadata of its own); JFIF, the ICC profile, Adobe's colour segment and everything that
// makes the picture stay byte for byte. A file without such segments comes back unchanged.
// Empty when the bytes are no JPEG whose structure can be walked to its end.
std::optional<TloBezMetadanych> UsunMetadaneTla(const QByteArray& jpeg);

} // namespace kadrel
