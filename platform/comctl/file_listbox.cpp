#include "comctl/file_listbox.h"

#include "comctl/drives.h"
#include "comctl/folder_listing.h"
#include "comctl/folder_path.h"
#include "forms/dispatch.h"
#include "runtime/errors.h"
#include "runtime/file_names.h"

#include <QDir>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <functional>

namespace comctl {
namespace {

bool isWildcard(const QString& name) { return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')); }

// The name patterns of a pattern text, matched regardless of case; "*.*" means every file, with
// or without a dot. A part that is no valid wildcard (an unclosed "[") matches nothing. No
// valid part at all gives no pattern: nothing matches; no part at all matches every file.
std::vector<QRegularExpression> namePatterns(const QString& pattern) {
    std::vector<QRegularExpression> patterns;
    bool anyPart = false;
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (trimmed.isEmpty()) continue;
        anyPart = true;
        const QString wildcard = trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed;
        QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(wildcard),
                                      QRegularExpression::CaseInsensitiveOption);
        if (expression.isValid()) patterns.push_back(std::move(expression));
    }
    if (!anyPart) patterns.emplace_back(QStringLiteral("^.*$"));
    return patterns;
}

// A press on the entry that is already selected changes no selection, yet it is the user's
// click on that entry all the same (the MP3 window starts the song again, the only way back to
// a song after Stop in a one-song folder). Presses that do change the selection report it
// through the selection change.
class FileList : public QListWidget {
public:
    std::function<int()> selectedRow;
    std::function<void()> pressedSelected;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        const QListWidgetItem* hit = itemAt(event->position().toPoint());
        const int row = hit ? this->row(hit) : -1;
        const bool onSelected = row >= 0 && row == selectedRow();
        QListWidget::mousePressEvent(event);
        if (onSelected && event->button() == Qt::LeftButton && selectedRow() == row) pressedSelected();
    }
};

}  // namespace

FileListBox::FileListBox(forms::Container* container, const forms::Rect& place)
    : WindowedControl(container, place), list_(new FileList()), path_(QDir::cleanPath(QDir::currentPath())) {
    setBackColor(rt::WindowBackground);
    setForeColor(rt::WindowText);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    QObject::connect(list_, &QListWidget::itemSelectionChanged, [this] { userSelected(); });
    auto* list = static_cast<FileList*>(list_);
    list->selectedRow = [this] { return selected_; };
    list->pressedSelected = [this] { raiseUserClick(); };
    reread(QString());
    attachWidget(list_);
}

void FileListBox::setPath(const QString& value) {
    path_ = resolveFolder(value, path_);
    reread(QString());
}

void FileListBox::setPattern(const QString& value) {
    pattern_ = value;
    reread(QString());
}

QString FileListBox::FileName() const { return selected_ < 0 ? QString() : names_[selected_]; }

void FileListBox::setFileName(const QString& value) {
    if (value.isEmpty()) {
        selected_ = -1;
        showSelection();
        return;
    }
    const QString named = absolutePath(value, path_);
    // A drive's entry text moves the list like a folder does (error 68 when it is not ready).
    if (isFolderPath(named) || (!pathExists(named) && looksLikeDriveText(value) && driveByText(listDrives(), value))) {
        setPath(value);
        return;
    }
    QString name = value;
    const int slash = value.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        setPath(slash == 0 ? QStringLiteral("/") : value.left(slash));
        name = value.mid(slash + 1);
    }
    // "*" and "?" are legal in file names here: a file that exists is selected, not a pattern.
    if (isWildcard(name) && !isFilePath(named)) {
        setPattern(name);
        return;
    }
    selected_ = static_cast<int>(names_.indexOf(name));
    showSelection();
}

QString FileListBox::List(int index) const {
    if (index < 0 || index >= ListCount()) rt::raise(rt::ErrInvalidArrayIndex);
    return names_[index];
}

void FileListBox::setListIndex(int index) {
    if (index < -1 || index >= ListCount()) rt::raise(rt::ErrInvalidPropertyValue);
    selected_ = index;
    showSelection();
    forms::raiseHandler(form(), Click);
}

void FileListBox::Refresh() { reread(FileName()); }

void FileListBox::reread(const QString& keepSelected) {
    // The patterns match regardless of case, as users expect ("*.mp3" lists SONG.MP3 too).
    names_ = listFiles(path_, namePatterns(pattern_));
    selected_ = keepSelected.isEmpty() ? -1 : static_cast<int>(names_.indexOf(keepSelected));
    QStringList shown;
    shown.reserve(names_.size());
    for (const QString& name : names_) shown << rt::displayFileName(name);
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItems(shown);
    showSelection();
}

void FileListBox::showSelection() {
    const QSignalBlocker quiet(list_);
    list_->clearSelection();
    if (selected_ < 0) {
        list_->setCurrentItem(nullptr);
        return;
    }
    list_->setCurrentRow(selected_);
    list_->item(selected_)->setSelected(true);
    list_->scrollToItem(list_->item(selected_));
}

void FileListBox::userSelected() {
    const QList<QListWidgetItem*> chosen = list_->selectedItems();
    const int row = chosen.isEmpty() ? -1 : list_->row(chosen.constFirst());
    if (row == selected_) return;
    selected_ = row;
    raiseUserClick();
}

void FileListBox::raiseUserClick() { forms::dispatchHandler(form(), Click); }

}  // namespace comctl
