#pragma once

#include "app/models/downloads/download_object.h"

#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

// The download records, in two lists of the app's store: the videos under
// "downloadVideoList" and the PDFs under "downloadPdfList", each the text of
// a JSON array of DownloadObject. A never-written (or blank) list is empty.
// Each change reads the whole list in the list's turn (LocalRepo::takeTurn),
// changes it and writes it back, so changes started without waiting for each
// other are all kept. A change whose turn came after a sign-out writes
// nothing, so a list the sign-out dropped is never written back.
//
// A stored list that does not read fails the operation with tk::FormatError,
// its path naming the key and the element ("downloadVideoList[2].id").
namespace DownloadList {

// Adds a video record; false when the list already holds one with its id
// (nothing written) or the session ended meanwhile.
QCoro::Task<bool> downloadVideo(DownloadObject record);
// Adds a PDF record unless the list already holds one with its link.
QCoro::Task<> downloadPdf(DownloadObject record);
// Whether the video list (type "VIDEO") or else the PDF list has no record
// with that id.
[[nodiscard]] bool notAlreadyDownloaded(const QString& id, const QString& type);
// Removes every record with that id. Throws std::logic_error when the list
// was never written.
QCoro::Task<> removeVideo(QString id);
QCoro::Task<> removePdf(QString id);
// By download link; of two records with the same link the later one wins.
[[nodiscard]] QMap<QString, DownloadObject> getDownloadedVideosData();
[[nodiscard]] QMap<QString, DownloadObject> getDownloadedpdfData();

} // namespace DownloadList

// Marks the stored record with the link of `record` complete (progress 100)
// and takes over its playlist path unless that is blank, in the list of its
// type ("PDF", else the videos); true once written, false when the session
// ended meanwhile. Throws std::logic_error when the list was never written
// or holds no record with that link.
QCoro::Task<bool> updateLocalData(DownloadObject record);
