// SPDX-License-Identifier: GPL-3.0-or-later
#include "CollectionSync.h"

#include "DavClient.h"
#include "DavXml.h"
#include "Discovery.h"
#include "ItemText.h"

#include <TarvoKit/EventStore/Local/AtomicFile.h>
#include <TarvoKit/EventStore/Local/FolderLayout.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUuid>

#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tarvo::caldav {
namespace {

// Items asked for in one calendar-multiget, and requests sent at once.
constexpr qsizetype kMultigetBatch = 200;
// DELETE and PUT requests go to sendAll in batches of this size; multiget reports go four at a
// time instead.
constexpr qsizetype kRequestBatch = 48;
// Changes saved in one transaction of the sync state.
constexpr int kWritesPerCommit = 256;

// Content types of the request bodies: XML for PROPPATCH, REPORT and PROPFIND, and iCalendar for
// PUT.
const QByteArray kXmlType = "application/xml; charset=utf-8";
const QByteArray kCalendarType = "text/calendar; charset=utf-8";

// An item's place on the server as the key of the state: its path, percent-decoded.
QString pathOf(const QUrl& base, const QString& href) {
    return base.resolved(QUrl::fromEncoded(href.toUtf8())).path(QUrl::FullyDecoded);
}

// One PUT to send. record holds the href, file name and file version to save once the server takes
// it.
struct Upload {
    ItemRecord record;
    QByteArray text;
    // The ETag the server's item must have (If-Match); empty for a new item (If-None-Match).
    QString ifMatch;
    bool isNew = false;
    // retried is set once an upload has been merged after a 412, or put back after a 404, so a
    // further 412 does not start another round.
    bool retried = false;
};

// One queued DELETE; its record carries the href and the ETag for If-Match.
struct Removal {
    ItemRecord record;
};

} // namespace

// Working state of one run(). The state's items and the folder's files are loaded once, then kept
// in step as items are saved or forgotten.
struct CollectionSync::Private {
    explicit Private(CollectionSync& owner)
        : sync(owner) {}

    CollectionSync& sync;
    QUrl collectionUrl;
    QString collectionPath;
    QString folderPath;
    // byHref holds the collection's items in the state, keyed by decoded path. hrefByFile maps
    // each item's file name to that path, and conflict copies are added to it before they are
    // saved. files holds every item file found in the folder with its version, updated as files
    // are written.
    QHash<QString, ItemRecord> byHref;
    QHash<QString, QString> hrefByFile;
    QHash<QString, local::FileVersion> files;
    // uncommitted counts the writes since the last commit. unflushed says whether createUnflushed
    // linked files that are not yet flushed.
    int uncommitted = 0;
    bool unflushed = false;
    bool warnedReadOnly = false;
    std::vector<Upload> uploads;
    std::vector<Removal> removals;

    QString listName() const {
        return sync.m_collection.displayName.isEmpty() ? sync.m_collection.folder
                                                       : sync.m_collection.displayName;
    }

    // Only the path is replaced, so the scheme, host and port stay the collection's. DecodedMode
    // takes the decoded key as it is.
    QUrl urlOf(const QString& path) const {
        QUrl url = collectionUrl;
        url.setPath(path, QUrl::DecodedMode);
        return url;
    }

    QString filePath(const QString& fileName) const { return folderPath + u'/' + fileName; }

    // The record is saved and mirrored into both maps, so later steps of the same run see it.
    void saved(ItemRecord& record) {
        sync.m_state.saveItem(record);
        byHref.insert(record.href, record);
        if (!record.fileName.isEmpty())
            hrefByFile.insert(record.fileName, record.href);
        checkpoint();
    }
    // An id of 0 means the record was never stored. The file name's entry goes only if it still
    // points at this href, since another record may have taken that name.
    void forget(const ItemRecord& record) {
        if (record.id != 0)
            sync.m_state.removeItem(record.id);
        byHref.remove(record.href);
        if (hrefByFile.value(record.fileName) == record.href)
            hrefByFile.remove(record.fileName);
        checkpoint();
    }
    // Every 256th write flushes, commits and opens a new transaction, so no committed state names
    // a file that is not yet on disk. Example: the 256th saved() call flushes, commits and resets
    // the count to 0.
    void checkpoint() {
        if (++uncommitted < kWritesPerCommit)
            return;
        flush();
        sync.m_state.commit();
        sync.m_state.begin();
        uncommitted = 0;
    }

    // New files written without flushing each: one flush of the file system makes them all
    // durable before their state is saved.
    std::optional<local::FileVersion> createUnflushed(const QString& fileName,
                                                      const QByteArray& text) {
        // The text goes first to a hidden temporary name, created exclusively with O_EXCL. The
        // loop repeats short writes and writes interrupted by a signal, and a write of nothing
        // counts as a failure.
        const QString path = filePath(fileName);
        const QByteArray temporary =
            QFile::encodeName(folderPath + QStringLiteral("/.") + fileName + u'.' +
                              local::randomSuffix() + QStringLiteral(".tmp"));
        const int descriptor =
            ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (descriptor < 0)
            local::AtomicFile::fail(QStringLiteral("write"), path, errno);
        qsizetype written = 0;
        while (written < text.size()) {
            const ssize_t done =
                ::write(descriptor, text.constData() + written, size_t(text.size() - written));
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0) {
                const int error = errno;
                ::close(descriptor);
                ::unlink(temporary.constData());
                local::AtomicFile::fail(QStringLiteral("write"), path, error);
            }
            written += done;
        }
        ::close(descriptor);
        // link() keeps a file of the same name that another program made meanwhile.
        const bool linked = ::link(temporary.constData(), QFile::encodeName(path).constData()) == 0;
        // errno is read at once, before unlink can change it. The temporary is unlinked either
        // way; when linking worked, the final name keeps the data.
        const int error = errno;
        ::unlink(temporary.constData());
        if (!linked) {
            // EEXIST means a file of that name appeared since the scan: nothing is written, and
            // the caller skips the item without a record. Any other link failure falls back to an
            // ordinary atomic create.
            if (error == EEXIST)
                return std::nullopt;
            return local::AtomicFile::create(path, text);
        }
        // Only linked files set this; the fallback create is left to AtomicFile.
        unflushed = true;
        return local::FileVersion::of(path);
    }
    void flush() {
        if (!unflushed)
            return;
        // syncfs flushes the whole file system that holds the folder, so one call makes every file
        // linked since the last flush durable. errno is taken before close can change it.
        const int descriptor =
            ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0 || ::syncfs(descriptor) != 0) {
            const int error = errno;
            if (descriptor >= 0)
                ::close(descriptor);
            local::AtomicFile::fail(QStringLiteral("flush"), folderPath, error);
        }
        ::close(descriptor);
        unflushed = false;
    }

    // Only the first refusal of a run is reported; later ones for the same list add nothing.
    void warnReadOnly() {
        if (warnedReadOnly)
            return;
        warnedReadOnly = true;
        sync.m_summary.warnings << QCoreApplication::translate(
                                       "tarvo::caldav::CollectionSync",
                                       "The server does not let you change the list \"%1\"; "
                                       "changes made to it here stay on this computer.")
                                       .arg(listName());
    }

    // Writes `text` as the file `fileName` if the file is still at `expected` (nothing: it must
    // not exist). Answers the new version; nothing when the file changed meanwhile.
    std::optional<local::FileVersion> writeFile(const QString& fileName, const QByteArray& text,
                                                const std::optional<local::FileVersion>& expected) {
        // The version is compared just before writing, so an edit made by another program since
        // the folder was scanned is not overwritten, and the caller leaves that item for the next
        // sync. An empty expected version means the file must still be absent, and it is then
        // created.
        const QString path = filePath(fileName);
        if (local::FileVersion::of(path) != expected)
            return std::nullopt;
        if (!expected)
            return local::AtomicFile::create(path, text);
        return local::AtomicFile::replace(path, text);
    }

    // A name for a file of an item new on the server: its own name where other tools keep it
    // as it is and no file has it, else one made from its UID or a fresh identifier.
    QString freshFileName(const QString& path, const QString& uid) const {
        // The candidates come in order: the server's last path segment, then the UID with ".ics".
        // Example: "/dav/tasks/abc.ics" becomes the file "abc.ics" when that name is portable,
        // unknown to both maps and absent from disk. Otherwise the UID name is tried, and failing
        // both, a fresh identifier is used.
        const QString own = path.section(u'/', -1);
        for (const QString& candidate : {own, uid + QStringLiteral(".ics")}) {
            if (local::isPortableItemName(candidate) && !files.contains(candidate) &&
                !hrefByFile.contains(candidate) && !QFileInfo::exists(filePath(candidate)))
                return candidate;
        }
        return local::freshIdentifier() + QStringLiteral(".ics");
    }

    // collectionPath ends in '/', so "x.ics" gives "/dav/tasks/x.ics". Files new here are uploaded
    // under their own name.
    QString newItemPath(const QString& fileName) const { return collectionPath + fileName; }

    // Writes the task in `text` (changed differently here) as a new task of the list beside the
    // server's, and queues its upload.
    void keepConflictCopy(const QByteArray& localText) {
        // A fresh upper-case UUID is both the copy's UID and its file name, so the copy cannot
        // collide with the original task. If that name is taken, no copy is made and no conflict
        // is reported.
        const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        const QByteArray copy = conflictCopy(localText, uid);
        const QString fileName = uid + QStringLiteral(".ics");
        const auto version = writeFile(fileName, copy, std::nullopt);
        if (!version)
            return;
        files.insert(fileName, *version);
        // Its upload is queued here: it is no new file of the folder's.
        hrefByFile.insert(fileName, newItemPath(fileName));
        sync.m_summary.conflicts << titleOf(copy);
        // The copy's record reaches the state only when this upload succeeds.
        Upload upload;
        upload.record.collection = sync.m_collection.id;
        upload.record.href = newItemPath(fileName);
        upload.record.fileName = fileName;
        upload.record.fileVersion = version;
        upload.text = copy;
        upload.isNew = true;
        uploads.push_back(std::move(upload));
    }

    // The server's item changed and so did the file: both changes go into the file, and to the
    // server unless it has them all; where they clash the server's value stays and the local
    // version is kept as a copy.
    void merge(ItemRecord record, const QByteArray& localText,
               const std::optional<local::FileVersion>& localVersion, const QByteArray& remoteText,
               const QString& remoteEtag) {
        // mergeItem works from record.base, the text both sides last agreed on. The merged text
        // replaces the file only if the file is still at localVersion.
        const MergeResult merged = mergeItem(record.base, localText, remoteText);
        const auto version = writeFile(record.fileName, merged.text, localVersion);
        if (!version)
            return; // changed again meanwhile: the next sync takes it up
        files.insert(record.fileName, *version);
        // The record takes the server's ETag, its text as the base and the merged file's version.
        // It is saved before any upload is sent.
        record.etag = remoteEtag;
        record.fileVersion = version;
        record.base = remoteText;
        saved(record);
        if (merged.conflict)
            keepConflictCopy(localText);
        // A merged text equal to the server's leaves nothing of the local edit to send, and it
        // counts as a download. Otherwise the upload carries If-Match on the server's ETag and is
        // marked retried, so another 412 ends the merging for this run.
        if (!sameContent(merged.text, remoteText)) {
            Upload upload;
            upload.record = record;
            upload.text = merged.text;
            upload.ifMatch = remoteEtag;
            upload.retried = true;
            uploads.push_back(std::move(upload));
        } else {
            ++sync.m_summary.downloaded;
        }
    }
};

// Only references are kept. The collection record is changed in place (read-only flag, name,
// colour, token, ctag) and saved by run() itself; the summary collects counts and warnings.
CollectionSync::CollectionSync(DavClient& client, SyncState& state, const QString& root,
                               CollectionRecord& collection, SyncSummary& summary)
    : m_client(client)
    , m_state(state)
    , m_root(root)
    , m_collection(collection)
    , m_summary(summary) {}

// A run goes in order: first the list's name and colour, then the state and folder scan, the
// server's changes and their texts, and the comparison of each item on both sides. The removals
// and uploads come last, and the token or ctag is stored only at the very end.
void CollectionSync::run() {
    Private p(*this);
    p.collectionUrl = QUrl(m_collection.url);
    // The decoded path with a trailing slash is the prefix of every item's key, and newItemPath
    // relies on that slash.
    p.collectionPath = p.collectionUrl.path(QUrl::FullyDecoded);
    if (!p.collectionPath.endsWith(u'/'))
        p.collectionPath += u'/';
    p.folderPath = m_root + u'/' + m_collection.folder;

    // With a token from the last sync the server is known to have them: its changes come from
    // the REPORT alone. The first sync tries the REPORT too (without asking for the token first,
    // which servers compute from every item); a server that refuses it is asked for its ctag
    // then, and from then on.
    const bool incremental = !m_collection.syncToken.isEmpty();
    // first means this collection was never synced by either method. The last argument asks
    // readCollection for the token and ctag, which only the ctag method needs here: an incremental
    // sync already has its token, and a first sync tries the REPORT first.
    const bool first = !incremental && m_collection.ctag.isEmpty();
    RemoteCollection remote = readCollection(m_client, p.collectionUrl, !incremental && !first);
    if (incremental)
        remote.syncToken = m_collection.syncToken;
    // The read-only flag can only turn on during a run; nothing here clears it.
    if (remote.readOnly)
        m_collection.readOnly = true;

    // The list's name and colour, both ways: a change here goes up unless the server changed
    // it too, in which case the server's wins.
    local::WarningLog metadataWarnings;
    const QString localName =
        local::readMetadata(p.folderPath, local::kDisplayNameFile, metadataWarnings)
            .value_or(QString());
    const QString localColor = normalizedColor(
        local::readMetadata(p.folderPath, local::kColorFile, metadataWarnings).value_or(QString()));
    QByteArray patch;
    const auto syncProperty = [&](const QString& here, const QString& there, QString& last,
                                  const QString& file, const QByteArray& element) {
        // here is the folder's value, there the server's, and last what the previous sync stored.
        // If the server changed, or nothing changed here, the server's value wins and is written
        // to the file unless it is empty. Example: last "Work", here "Job", there "Work" sends
        // "Job"; with there "Office", the file gets "Office". last takes the sent value before the
        // server answers, so once this record is saved, a refused change is replaced by the
        // server's value at the next sync. On a read-only list, a local change is neither sent nor
        // overwritten.
        if (there != last || here == last) {
            if (here != there && !there.isEmpty())
                local::writeMetadata(p.folderPath, file, there);
            last = there;
        } else if (!m_collection.readOnly) {
            patch += element;
            last = here;
        }
    };
    syncProperty(localName, remote.displayName, m_collection.displayName, local::kDisplayNameFile,
                 "<d:displayname>" + xmlEscaped(localName) + "</d:displayname>");
    // The colour is sent with FF appended, a fully opaque alpha.
    syncProperty(localColor, remote.color, m_collection.color, local::kColorFile,
                 "<a:calendar-color>" + xmlEscaped(localColor) + "FF</a:calendar-color>");
    if (!patch.isEmpty()) {
        const DavResponse response = m_client.send(
            {"PROPPATCH",
             p.collectionUrl,
             "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propertyupdate xmlns:d=\"DAV:\" "
             "xmlns:a=\"http://apple.com/ns/ical/\"><d:set><d:prop>" +
                 patch + "</d:prop></d:set></d:propertyupdate>",
             {{"Content-Type", kXmlType}}});
        // A refused PROPPATCH is only a warning, and the items are still synced.
        if (!response.isSuccess())
            m_summary.warnings << QCoreApplication::translate(
                                      "tarvo::caldav::CollectionSync",
                                      "The server did not take the new name or colour of the "
                                      "list \"%1\".")
                                      .arg(p.listName());
    }

    for (ItemRecord& record : m_state.items(m_collection.id)) {
        if (!record.fileName.isEmpty())
            p.hrefByFile.insert(record.fileName, record.href);
        p.byHref.insert(record.href, std::move(record));
    }
    // Only entries named like items that FileVersion::at reports as files count. Their versions
    // are what the later comparisons test against.
    local::forEachEntry(p.folderPath, [&](const char* name, int descriptor) {
        if (!local::isItemName(name))
            return;
        bool isFile = false;
        if (const auto version = local::FileVersion::at(descriptor, name, &isFile);
            version && isFile)
            p.files.insert(QFile::decodeName(name), *version);
    });

    // What changed on the server since the last sync: hrefs with their new ETags, and hrefs gone;
    // the texts the listing brought along.
    QHash<QString, QString> changed;
    QSet<QString> gone;
    QHash<QString, std::pair<QString, QByteArray>> fetched;
    QString newToken = m_collection.syncToken;
    // Each listed path goes into changed, gone or fetched. Paths ending in '/' are the collection
    // itself or subcollections. A new, different or empty ETag marks a change, since an empty one
    // cannot be compared. A text is kept only when it comes with an ETag to store. A complete
    // listing also makes every known path it does not name gone.
    const auto takeListing = [&](const Multistatus& listing, bool complete) {
        QSet<QString> listed;
        for (const DavResource& resource : listing.resources) {
            const QString path = pathOf(p.collectionUrl, resource.href);
            if (path.endsWith(u'/'))
                continue;
            if (resource.status == 404) {
                gone.insert(path);
                continue;
            }
            listed.insert(path);
            const QString etag = resource.text(kDavNs, QStringLiteral("getetag")).trimmed();
            const auto known = p.byHref.constFind(path);
            if (known == p.byHref.cend() || known->etag != etag || etag.isEmpty()) {
                changed.insert(path, etag);
                if (const DavProperty* data =
                        resource.property(kCalDavNs, QStringLiteral("calendar-data"));
                    data && !data->text.isEmpty() && !etag.isEmpty())
                    fetched.insert(path, {etag, data->text.toUtf8()});
            }
        }
        if (complete) {
            for (auto it = p.byHref.cbegin(); it != p.byHref.cend(); ++it) {
                if (!listed.contains(it.key()))
                    gone.insert(it.key());
            }
        }
    };
    // The changes by sync-collection, with their texts where the server sends them along (a
    // first sync then takes one request). A server that refuses to send texts in the report is
    // asked again for the ETags alone.
    const auto report = [&](const QString& token) {
        const auto send = [&](const QByteArray& properties) {
            return m_client.send({"REPORT",
                                  p.collectionUrl,
                                  "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:sync-collection "
                                  "xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
                                  "<d:sync-token>" +
                                      xmlEscaped(token) +
                                      "</d:sync-token><d:sync-level>1</d:sync-level><d:prop>" +
                                      properties + "</d:prop></d:sync-collection>",
                                  {{"Content-Type", kXmlType}},
                                  "0"});
        };
        const DavResponse withTexts = send("<d:getetag/><c:calendar-data/>");
        // 207, 404 and 405 are returned as they are. Any other status gets the request again,
        // asking for ETags only, and that answer is returned whatever it is.
        if (withTexts.status == 207 || withTexts.status == 404 || withTexts.status == 405)
            return withTexts;
        return send("<d:getetag/>");
    };
    std::optional<DavResponse> firstListing;
    // A first sync tries the REPORT with no token. Any answer but 207 switches to the collection's
    // state: its token if it has one, else its ctag.
    if (first) {
        firstListing = report(QString());
        if (firstListing->status != 207) {
            const RemoteCollection withState = readCollection(m_client, p.collectionUrl, true);
            remote.syncToken = withState.syncToken;
            remote.ctag = withState.ctag;
            firstListing.reset();
        }
    }
    if (firstListing || !remote.syncToken.isEmpty()) {
        // Without a stored token the listing is complete, so items it does not name are gone. An
        // incremental listing names removals itself, with 404.
        bool complete = m_collection.syncToken.isEmpty();
        DavResponse response = firstListing ? *firstListing : report(m_collection.syncToken);
        // A 403, 409 or 400 to a stored token starts over from an empty token, whose listing is
        // complete.
        if (!complete &&
            (response.status == 403 || response.status == 409 || response.status == 400)) {
            // The server no longer knows the token: start over from a complete listing.
            complete = true;
            response = report(QString());
        }
        if (response.status != 207)
            throw DavError(DavError::Kind::protocol,
                           QCoreApplication::translate(
                               "tarvo::caldav::CollectionSync",
                               "The server did not list the changes of \"%1\" (it answered %2).")
                               .arg(p.listName())
                               .arg(response.status));
        const Multistatus listing = parseMultistatus(response.body);
        takeListing(listing, complete);
        // The new token is held back and stored only when run() reaches its end.
        newToken = listing.syncToken;
    } else if (remote.ctag.isEmpty() || remote.ctag != m_collection.ctag) {
        const DavResponse response = m_client.send(
            {"PROPFIND",
             p.collectionUrl,
             "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\"><d:prop>"
             "<d:getetag/><d:resourcetype/></d:prop></d:propfind>",
             {{"Content-Type", kXmlType}},
             "1"});
        if (response.status != 207)
            throw DavError(DavError::Kind::protocol,
                           QCoreApplication::translate(
                               "tarvo::caldav::CollectionSync",
                               "The server did not list the tasks of \"%1\" (it answered %2).")
                               .arg(p.listName())
                               .arg(response.status));
        takeListing(parseMultistatus(response.body), true);
    }

    // The texts of what changed that the listing did not bring, a batch at a time.
    {
        // Every changed path whose text the listing did not bring is asked for by multiget.
        QStringList paths;
        for (auto it = changed.keyBegin(); it != changed.keyEnd(); ++it) {
            if (!fetched.contains(*it))
                paths << *it;
        }
        std::vector<DavRequest> requests;
        // Each body asks for up to 200 hrefs, and four bodies go per sendAll. Example: 450 paths
        // make bodies of 200, 200 and 50, all sent in one sendAll.
        for (qsizetype start = 0; start < paths.size(); start += kMultigetBatch) {
            QByteArray body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><c:calendar-multiget "
                              "xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop>"
                              "<d:getetag/><c:calendar-data/></d:prop>";
            // The hrefs go out encoded, built from the decoded key on the collection's host.
            for (const QString& path : paths.mid(start, kMultigetBatch))
                body +=
                    "<d:href>" + xmlEscaped(p.urlOf(path).path(QUrl::FullyEncoded)) + "</d:href>";
            body += "</c:calendar-multiget>";
            requests.push_back(
                {"REPORT", p.collectionUrl, body, {{"Content-Type", kXmlType}}, "1"});
        }
        for (qsizetype start = 0; start < qsizetype(requests.size()); start += 4) {
            const std::vector<DavRequest> batch(
                requests.begin() + start,
                requests.begin() + std::min<qsizetype>(start + 4, requests.size()));
            for (const DavResponse& response : m_client.sendAll(batch)) {
                if (response.status != 207)
                    throw DavError(DavError::Kind::protocol,
                                   QCoreApplication::translate(
                                       "tarvo::caldav::CollectionSync",
                                       "The server did not send the tasks of \"%1\" (it answered "
                                       "%2).")
                                       .arg(p.listName())
                                       .arg(response.status));
                for (const DavResource& resource : parseMultistatus(response.body).resources) {
                    const DavProperty* data =
                        resource.property(kCalDavNs, QStringLiteral("calendar-data"));
                    // Resources answered with an error status or without data are left out.
                    if (!data || (resource.status >= 300))
                        continue;
                    fetched.insert(pathOf(p.collectionUrl, resource.href),
                                   {resource.text(kDavNs, QStringLiteral("getetag")).trimmed(),
                                    data->text.toUtf8()});
                }
            }
        }
        // A path asked for but not returned counts as gone, so a known item among them is treated
        // below as removed on the server.
        for (const QString& path : paths) {
            if (!fetched.contains(path))
                gone.insert(path);
        }
    }

    // One transaction spans the comparison, the removals and the uploads. checkpoint() commits it
    // every 256 writes, and it is committed once more at the end or on failure.
    m_state.begin();
    try {
        QSet<QString> handledFiles;
        // The items the last sync left, each against both sides.
        const QStringList knownPaths(p.byHref.keyBegin(), p.byHref.keyEnd());
        for (const QString& path : knownPaths) {
            ItemRecord record = p.byHref.value(path);
            // An item that is not a task is forgotten when it is gone; otherwise its record stays
            // as it was.
            if (record.fileName.isEmpty()) {
                // Not a task: only its ETag is kept.
                if (gone.contains(path))
                    p.forget(record);
                else if (fetched.contains(path))
                    changed.remove(path);
                continue;
            }
            // Files of known items are marked, so the pass over new files skips them even where
            // this loop leaves them untouched.
            handledFiles.insert(record.fileName);
            const auto file = p.files.constFind(record.fileName);
            const bool existsHere = file != p.files.cend();
            std::optional<local::FileVersion> localVersion;
            QByteArray localText;
            bool changedHere = false;
            if (existsHere) {
                localVersion = *file;
                // A differing version means the file was touched, but only a different text counts
                // as a local change. A file merely rewritten with the same content just has its
                // new version saved. An equal version means the file still matches the base, which
                // then stands in for its text without a read.
                if (record.fileVersion != localVersion) {
                    localText =
                        local::AtomicFile::read(p.filePath(record.fileName), 4 * kMaximumItemSize);
                    changedHere = !sameContent(localText, record.base);
                    if (!changedHere) {
                        record.fileVersion = localVersion;
                        p.saved(record);
                    }
                } else {
                    localText = record.base;
                }
            }
            const bool deletedHere = !existsHere;
            const auto remoteItem = fetched.constFind(path);
            const bool changedThere = remoteItem != fetched.cend();
            // An item that is listed as changed and fetched is never treated as removed there.
            const bool deletedThere = gone.contains(path) && !changedThere;

            if (changedThere) {
                const auto& [etag, text] = *remoteItem;
                const ItemCheck check = checkItem(text);
                // Items that are no longer tasks, or are invalid, are left as they were, the
                // invalid ones with a warning, and their record is untouched.
                if (check.kind != ItemKind::task) {
                    if (check.kind == ItemKind::invalid)
                        m_summary.warnings
                            << QCoreApplication::translate(
                                   "tarvo::caldav::CollectionSync",
                                   "A task of \"%1\" on the server was skipped: %2 (%3).")
                                   .arg(p.listName(), check.problem, path);
                    continue;
                }
                if (changedHere) {
                    p.merge(record, localText, localVersion, text, etag);
                    continue;
                }
                // Unchanged here, or removed here while changed there: the edit wins.
                const auto version = p.writeFile(record.fileName, text, localVersion);
                if (!version)
                    continue;
                p.files.insert(record.fileName, *version);
                record.etag = etag;
                record.fileVersion = version;
                record.base = text;
                p.saved(record);
                ++m_summary.downloaded;
            } else if (deletedThere) {
                if (changedHere) {
                    // Removed there, edited here: the edit goes back up as a new item.
                    if (m_collection.readOnly) {
                        p.warnReadOnly();
                        continue;
                    }
                    // The upload keeps the old href, with If-None-Match, since the server's item
                    // is gone.
                    Upload upload;
                    upload.record = record;
                    upload.record.fileVersion = localVersion;
                    upload.text = localText;
                    upload.isNew = true;
                    p.uploads.push_back(std::move(upload));
                    continue;
                }
                if (existsHere) {
                    // The file is removed only if it has not changed since the scan; otherwise the
                    // record stays for the next sync.
                    if (local::FileVersion::of(p.filePath(record.fileName)) != localVersion)
                        continue;
                    local::AtomicFile::remove(p.filePath(record.fileName));
                    p.files.remove(record.fileName);
                    ++m_summary.removedHere;
                }
                p.forget(record);
            } else if (deletedHere) {
                // A removal made here on a read-only list is not sent and the record stays. The
                // warning comes back each sync while the file is missing and the server's item is
                // unchanged.
                if (m_collection.readOnly) {
                    p.warnReadOnly();
                    continue;
                }
                // The record is forgotten only once the server confirms the DELETE.
                p.removals.push_back({record});
            } else if (changedHere) {
                if (m_collection.readOnly) {
                    p.warnReadOnly();
                    continue;
                }
                Upload upload;
                upload.record = record;
                upload.record.fileVersion = localVersion;
                upload.text = localText;
                // If-Match carries the last known ETag, so an edit made on the server since then
                // answers 412 and leads to a merge.
                upload.ifMatch = record.etag;
                p.uploads.push_back(std::move(upload));
            }
        }

        // Items new on the server.
        for (auto it = fetched.cbegin(); it != fetched.cend(); ++it) {
            const QString& path = it.key();
            // Known paths were handled above, including those whose texts were fetched.
            if (p.byHref.contains(path))
                continue;
            const auto& [etag, text] = it.value();
            ItemRecord record;
            record.collection = m_collection.id;
            record.href = path;
            record.etag = etag;
            const ItemCheck check = checkItem(text);
            // An item that is not a task is stored by its ETag alone, with no file, so it is not
            // fetched again until it changes. Invalid items are not stored at all.
            if (check.kind == ItemKind::notATask) {
                p.saved(record);
                continue;
            }
            if (check.kind == ItemKind::invalid) {
                m_summary.warnings << QCoreApplication::translate(
                                          "tarvo::caldav::CollectionSync",
                                          "A task of \"%1\" on the server was skipped: %2 (%3).")
                                          .arg(p.listName(), check.problem, path);
                continue;
            }
            // A file of the same name made here since the last sync is the same task when both
            // say the same; else both sides are kept.
            const QString ownName = path.section(u'/', -1);
            // A file is adopted only if no record claims it and the server's path is exactly where
            // an upload of that file would have gone.
            if (p.files.contains(ownName) && !p.hrefByFile.contains(ownName) &&
                p.newItemPath(ownName) == path) {
                const QByteArray localText =
                    local::AtomicFile::read(p.filePath(ownName), 4 * kMaximumItemSize);
                handledFiles.insert(ownName);
                record.fileName = ownName;
                if (checkItem(localText).kind != ItemKind::task) {
                    // Left unfinished by a sync that was stopped: the server's item replaces it.
                    const auto version = p.writeFile(ownName, text, p.files.value(ownName));
                    if (!version)
                        continue;
                    p.files.insert(ownName, *version);
                    record.fileVersion = version;
                    record.base = text;
                    p.saved(record);
                    ++m_summary.downloaded;
                } else if (sameContent(localText, text)) {
                    record.fileVersion = p.files.value(ownName);
                    record.base = text;
                    p.saved(record);
                } else {
                    // A different task under the same name is merged with an empty base, since
                    // this new record has none yet.
                    p.merge(record, localText, p.files.value(ownName), text, etag);
                }
                continue;
            }
            // Otherwise a fresh file is made; createUnflushed leaves its flush to checkpoint() or
            // to the end of the run.
            record.fileName = p.freshFileName(path, check.uid);
            const auto version = p.createUnflushed(record.fileName, text);
            // When the name was taken meanwhile, the item is skipped and no record is saved.
            if (!version)
                continue;
            p.files.insert(record.fileName, *version);
            record.fileVersion = version;
            record.base = text;
            p.saved(record);
            ++m_summary.downloaded;
        }

        // Files new here.
        for (auto it = p.files.cbegin(); it != p.files.cend(); ++it) {
            // Files of known items and conflict copies are skipped, since they are in handledFiles
            // or hrefByFile. What is left was made here since the last sync.
            if (handledFiles.contains(it.key()) || p.hrefByFile.contains(it.key()))
                continue;
            // Such a file is neither uploaded nor recorded, so this warning comes back every sync.
            if (m_collection.readOnly) {
                p.warnReadOnly();
                continue;
            }
            Upload upload;
            upload.record.collection = m_collection.id;
            upload.record.fileName = it.key();
            upload.record.href = p.newItemPath(it.key());
            upload.record.fileVersion = it.value();
            // The file is read up to four times the item size limit, like every local read here,
            // and checked before it is sent.
            upload.text = local::AtomicFile::read(p.filePath(it.key()), 4 * kMaximumItemSize);
            const ItemCheck check = checkItem(upload.text);
            if (check.kind != ItemKind::task) {
                m_summary.warnings
                    << QCoreApplication::translate(
                           "tarvo::caldav::CollectionSync",
                           "The file %1 of \"%2\" was not sent to the server: %3.")
                           .arg(it.key(), p.listName(),
                                check.problem.isEmpty()
                                    ? QCoreApplication::translate("tarvo::caldav::CollectionSync",
                                                                  "it is no task")
                                    : check.problem);
                continue;
            }
            upload.isNew = true;
            p.uploads.push_back(std::move(upload));
        }

        // Removals, then uploads, a batch of requests at a time.
        for (qsizetype start = 0; start < qsizetype(p.removals.size()); start += kRequestBatch) {
            const qsizetype end = std::min<qsizetype>(start + kRequestBatch, p.removals.size());
            std::vector<DavRequest> requests;
            for (qsizetype i = start; i < end; ++i) {
                const ItemRecord& record = p.removals[size_t(i)].record;
                DavRequest request("DELETE", p.urlOf(record.href));
                if (!record.etag.isEmpty())
                    request.addHeader("If-Match", record.etag.toUtf8());
                requests.push_back(std::move(request));
            }
            const std::vector<DavResponse> responses = m_client.sendAll(requests);
            for (qsizetype i = start; i < end; ++i) {
                ItemRecord record = p.removals[size_t(i)].record;
                const DavResponse& response = responses[size_t(i - start)];
                // A 404 also counts as success, since the item is gone either way.
                if (response.isSuccess() || response.status == 404) {
                    p.forget(record);
                    ++m_summary.removedOnServer;
                } else if (response.status == 412) {
                    // Changed there meanwhile: the edit wins over the removal.
                    const DavResponse current = m_client.send({"GET", p.urlOf(record.href)});
                    // The server's current text is written back as a new file, which must still be
                    // absent here. A failed GET, or a text that is no task, leaves the record for
                    // the next sync.
                    if (current.status == 404) {
                        p.forget(record);
                        continue;
                    }
                    if (!current.isSuccess() || checkItem(current.body).kind != ItemKind::task)
                        continue;
                    const auto version = p.writeFile(record.fileName, current.body, std::nullopt);
                    if (!version)
                        continue;
                    record.etag = QString::fromUtf8(current.etag);
                    record.fileVersion = version;
                    record.base = current.body;
                    p.saved(record);
                    ++m_summary.downloaded;
                } else if (response.status == 403) {
                    // A 403 marks the whole list read-only from here on, for the later uploads of
                    // this run too, and the record stays.
                    m_collection.readOnly = true;
                    p.warnReadOnly();
                } else {
                    // Any other refusal keeps the record, so the removal is tried again at the
                    // next sync.
                    m_summary.warnings << QCoreApplication::translate(
                                              "tarvo::caldav::CollectionSync",
                                              "The server refused to remove a task of \"%1\" "
                                              "(%2).")
                                              .arg(p.listName())
                                              .arg(response.status);
                }
            }
        }
        // This is a loop, not a single pass, because a 404 after a 412 puts an upload back at the
        // end of the queue and merges add new uploads.
        while (!p.uploads.empty()) {
            std::vector<Upload> batch;
            const qsizetype count = std::min<qsizetype>(kRequestBatch, p.uploads.size());
            // Up to 48 uploads are taken from the front and sent in one sendAll.
            std::move(p.uploads.begin(), p.uploads.begin() + count, std::back_inserter(batch));
            p.uploads.erase(p.uploads.begin(), p.uploads.begin() + count);
            std::vector<DavRequest> requests;
            for (const Upload& upload : batch) {
                DavRequest request("PUT", p.urlOf(upload.record.href), upload.text,
                                   {{"Content-Type", kCalendarType}});
                // A new item must not exist yet (If-None-Match), and a changed one must still have
                // the ETag read (If-Match). An upload with neither header overwrites.
                if (upload.isNew)
                    request.addHeader("If-None-Match", "*");
                else if (!upload.ifMatch.isEmpty())
                    request.addHeader("If-Match", upload.ifMatch.toUtf8());
                requests.push_back(std::move(request));
            }
            const std::vector<DavResponse> responses = m_client.sendAll(requests);
            for (size_t i = 0; i < batch.size(); ++i) {
                Upload& upload = batch[i];
                const DavResponse& response = responses[i];
                ItemRecord& record = upload.record;
                if (response.isSuccess()) {
                    // The ETag is the one the server sent with its answer. When it sends none, the
                    // empty ETag makes the next listing that names the item treat it as changed.
                    record.etag = QString::fromUtf8(response.etag);
                    record.base = upload.text;
                    p.saved(record);
                    ++m_summary.uploaded;
                } else if (response.status == 412 && !upload.retried) {
                    // Changed (or made) there since it was listed: merge with what is there now.
                    const DavResponse current = m_client.send({"GET", p.urlOf(record.href)});
                    // If the item is gone there since, it is tried once more as a new item. A
                    // failed GET, or a text that is no task, drops the upload for this run.
                    if (current.status == 404) {
                        upload.isNew = true;
                        upload.retried = true;
                        p.uploads.push_back(std::move(upload));
                        continue;
                    }
                    if (!current.isSuccess() || checkItem(current.body).kind != ItemKind::task)
                        continue;
                    // merge writes the merged text only if the file is still at the version the
                    // upload was read from, and it queues the merged upload marked retried.
                    p.merge(record, upload.text, record.fileVersion, current.body,
                            QString::fromUtf8(current.etag));
                } else if (response.status == 403) {
                    m_collection.readOnly = true;
                    p.warnReadOnly();
                } else if (response.status != 412) {
                    m_summary.warnings << QCoreApplication::translate(
                                              "tarvo::caldav::CollectionSync",
                                              "The server refused the task \"%1\" of \"%2\" "
                                              "(%3).")
                                              .arg(titleOf(upload.text), p.listName())
                                              .arg(response.status);
                }
            }
        }

        // The token and ctag are stored only after every change went through. An interrupted run
        // leaves the old ones, so the next sync lists from there again and matches what was
        // already saved by ETag.
        m_collection.syncToken = newToken;
        m_collection.ctag = remote.ctag;
        m_state.saveCollection(m_collection);
        // The folder's read-only mark follows what this run learned about the list.
        local::markReadOnly(p.folderPath, m_collection.readOnly);
        // The flush comes before the final commit, so no saved record names a file that is not
        // durable.
        p.flush();
        m_state.commit();
    } catch (...) {
        // What was done is done on disk and on the server: its state is kept.
        p.flush();
        // The collection record is not saved on this path, so its token and ctag stay as they
        // were.
        m_state.commit();
        throw;
    }
}

} // namespace tarvo::caldav
