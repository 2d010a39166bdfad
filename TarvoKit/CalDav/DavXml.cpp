// SPDX-License-Identifier: GPL-3.0-or-later
#include "DavXml.h"

#include "DavClient.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace tarvo::caldav {

// Clark notation: `qualifiedName("DAV:", "href")` gives "{DAV:}href", the key form used by
// `properties` and `children`.
QString qualifiedName(const QString& ns, const QString& name) {
    return u'{' + ns + u'}' + name;
}

const DavProperty* DavResource::property(const QString& ns, const QString& name) const {
    const auto it = properties.constFind(qualifiedName(ns, name));
    // The pointer points into the hash and stays valid only while the hash is unchanged.
    return it == properties.cend() ? nullptr : &*it;
}

QString DavResource::text(const QString& ns, const QString& name) const {
    const DavProperty* found = property(ns, name);
    // An absent property and a property without text both give an empty string.
    return found ? found->text : QString();
}

// `simplified` collapses runs of whitespace before the split. "HTTP/1.1 404 Not Found" gives
// parts[1] = "404", so 404; a line with one word, or a second word that is not a number, gives 0.
int statusCodeOf(const QString& statusLine) {
    const QStringList parts = statusLine.simplified().split(u' ');
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

QByteArray xmlEscaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}

namespace {

// Reads one property element (the reader is on its start) into `property`.
void readProperty(QXmlStreamReader& reader, DavProperty& property) {
    // `depth` counts the open elements, with the property itself at 1, and the loop stops at its
    // end element. Text is taken only at depth 1, so text of nested elements is not included.
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            property.children << qualifiedName(reader.namespaceUri().toString(),
                                               reader.name().toString());
            ++depth;
            // `readElementText` consumes the href through its end element; no end event reaches
            // this loop, so the depth is lowered here.
            if (reader.namespaceUri() == kDavNs && reader.name() == u"href") {
                property.hrefs << reader.readElementText().trimmed();
                --depth;
            } else if (reader.namespaceUri() == kCalDavNs && reader.name() == u"comp") {
                // A comp element is also listed in `children`, and its own end event lowers the
                // depth.
                property.components << reader.attributes().value(QStringLiteral("name")).toString();
            }
        } else if (reader.isEndElement()) {
            --depth;
        } else if (reader.isCharacters() && depth == 1) {
            property.text += reader.text();
        }
    }
}

} // namespace

Multistatus parseMultistatus(const QByteArray& body) {
    Multistatus result;
    QXmlStreamReader reader(body);
    // Points to the last element of `resources`. It is set again right after every `emplace_back`,
    // so a reallocation never leaves it dangling.
    DavResource* resource = nullptr;
    QHash<QString, DavProperty> found;
    int propstatStatus = 0;
    bool inPropstat = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const bool dav = reader.namespaceUri() == kDavNs;
            const auto name = reader.name();
            if (dav && name == u"response") {
                result.resources.emplace_back();
                resource = &result.resources.back();
            } else if (dav && name == u"sync-token" && !resource) {
                result.syncToken = reader.readElementText().trimmed();
            } else if (resource && dav && name == u"href" && !inPropstat) {
                resource->href = reader.readElementText().trimmed();
            } else if (resource && dav && name == u"status") {
                const int code = statusCodeOf(reader.readElementText());
                // Inside a propstat the status applies to that propstat's properties; outside it
                // applies to the whole resource, such as 404 for a deleted member.
                if (inPropstat)
                    propstatStatus = code;
                else
                    resource->status = code;
            } else if (resource && dav && name == u"propstat") {
                // Properties are gathered in `found` and kept only if this propstat's status turns
                // out to be 2xx; a 404 propstat listing unknown properties is dropped.
                inPropstat = true;
                propstatStatus = 0;
                found.clear();
            } else if (resource && dav && name == u"prop" && inPropstat) {
                // Walks the children of prop; `readNextStartElement` returns false at prop's end
                // element.
                while (reader.readNextStartElement()) {
                    DavProperty property;
                    const QString key =
                        qualifiedName(reader.namespaceUri().toString(), reader.name().toString());
                    readProperty(reader, property);
                    found.insert(key, property);
                }
            }
        } else if (reader.isEndElement()) {
            const bool dav = reader.namespaceUri() == kDavNs;
            if (dav && reader.name() == u"propstat") {
                inPropstat = false;
                // Merges into the resource's properties; a key already present from an earlier
                // propstat is replaced.
                if (resource && propstatStatus >= 200 && propstatStatus < 300)
                    resource->properties.insert(found);
            } else if (dav && reader.name() == u"response") {
                resource = nullptr;
            }
        }
    }
    if (reader.hasError())
        throw DavError(DavError::Kind::protocol,
                       QCoreApplication::translate("tarvo::caldav::DavClient",
                                                   "The server's answer could not be read (%1).")
                           .arg(reader.errorString()));
    return result;
}

} // namespace tarvo::caldav
