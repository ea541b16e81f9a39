#include "comctl/file_listbox.h"

#include "comctl/folder_path.h"
#include "forms/dispatch.h"
#include "runtime/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>

namespace comctl {
namespace {

bool isWildcard(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// The name filters of a pattern text; "*.*" means every file, with or without a dot.
QStringList nameFilters(const QString& pattern) {
    QStringList filters;
    for (const QString& part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (trimmed.isEmpty()) continue;
        filters << (trimmed == QLatin1String("*.*") ? QStringLiteral("*") : trimmed);
    }
    if (filters.isEmpty()) filters << QStringLiteral("*");
    return filters;
}

}  // namespace

FileListBox::FileListBox(forms::Container* container, const forms::Rect& place)
    : WindowedControl(container, place), list_(new QListWidget()), path_(QDir::cleanPath(QDir::currentPath())) {
    setBackColor(rt::WindowBackground);
    setForeColor(rt::WindowText);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setUniformItemSizes(true);
    QObject::connect(list_, &QListWidget::itemSelectionChanged, [this] { userSelected(); });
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
    if (QFileInfo(QDir(path_).absoluteFilePath(value)).isDir()) {
        setPath(value);
        return;
    }
    QString name = value;
    const int slash = value.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        setPath(slash == 0 ? QStringLiteral("/") : value.left(slash));
        name = value.mid(slash + 1);
    }
    if (isWildcard(name)) {
        setPattern(name);
        return;
    }
    selected_ = static_cast<int>(names_.indexOf(name));
    showSelection();
}

QString FileListBox::List(int index) const {
    if (index < 0 || index >= ListCount())
        rt::raise(rt::ErrInvalidArrayIndex);
    return names_[index];
}

void FileListBox::setListIndex(int index) {
    if (index < -1 || index >= ListCount()) rt::raise(rt::ErrInvalidPropertyValue);
    selected_ = index;
    showSelection();
    forms::Event handler = Click;
    if (handler) forms::raiseEvent(form(), handler);
}

void FileListBox::Refresh() { reread(FileName()); }

void FileListBox::reread(const QString& keepSelected) {
    QDir folder(path_);
    folder.setNameFilters(nameFilters(pattern_));
    // Without QDir::CaseSensitive the patterns match regardless of case, as users of the
    // original platform expect ("*.mp3" lists SONG.MP3 too).
    folder.setFilter(QDir::Files | QDir::NoDotAndDotDot);
    folder.setSorting(QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    names_ = folder.entryList();
    selected_ = keepSelected.isEmpty() ? -1 : static_cast<int>(names_.indexOf(keepSelected));
    const QSignalBlocker quiet(list_);
    list_->clear();
    list_->addItems(names_);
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
    forms::Event handler = Click;
    if (handler) forms::dispatchEvent(form(), handler);
}

}  // namespace comctl
