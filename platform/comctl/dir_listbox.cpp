#include "comctl/dir_listbox.h"

#include "comctl/folder_listing.h"
#include "comctl/folder_path.h"
#include "forms/dispatch.h"
#include "runtime/errors.h"
#include "runtime/file_names.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

namespace comctl {
namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int SubfolderRole = Qt::UserRole + 1;

QTreeWidgetItem* folderItem(const QString& text, const QString& path, bool open) {
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, PathRole, path);
    item->setIcon(0, QApplication::style()->standardIcon(open ? QStyle::SP_DirOpenIcon : QStyle::SP_DirClosedIcon));
    return item;
}

// The open folders above the current one are a path, not a tree to fold: no branch marks.
class FolderTree : public QTreeWidget {
protected:
    void drawBranches(QPainter*, const QRect&, const QModelIndex&) const override {}
};

}  // namespace

DirListBox::DirListBox(forms::Container* container, const forms::Rect& place)
    : WindowedControl(container, place), tree_(new FolderTree()), path_(QDir::cleanPath(QDir::currentPath())) {
    setBackColor(rt::WindowBackground);
    setForeColor(rt::WindowText);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setItemsExpandable(false);
    tree_->setIndentation(10);
    tree_->setUniformRowHeights(true);
    // Each folder's name shows whole however deep it lies: the column takes the widest entry
    // and the list scrolls sideways, rather than cutting deep names to "…".
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Opened once the view has finished with the double-click: opening rebuilds the items.
    QObject::connect(tree_, &QTreeWidget::itemActivated, [this](QTreeWidgetItem* item, int) {
        const QString folder = item->data(0, PathRole).toString();
        QMetaObject::invokeMethod(
            tree_, [this, folder] { forms::dispatchEvent(form(), [this, folder] { open(folder); }); },
            Qt::QueuedConnection);
    });
    rebuild();
    attachWidget(tree_);
}

void DirListBox::setPath(const QString& value) {
    const QString folder = resolveFolder(value, path_);
    const bool changed = folder != path_;
    path_ = folder;
    rebuild();
    if (!changed) return;
    forms::raiseHandler(form(), Change);
}

QString DirListBox::List(int index) const {
    if (index < 0 || index >= ListCount()) rt::raise(rt::ErrInvalidArrayIndex);
    return subfolders_[index];
}

int DirListBox::ListIndex() const {
    const QTreeWidgetItem* item = tree_->currentItem();
    if (!item || !item->isSelected()) return -1;
    const QVariant index = item->data(0, SubfolderRole);
    return index.isValid() ? index.toInt() : -1;
}

void DirListBox::Refresh() { rebuild(); }

void DirListBox::open(const QString& folder) {
    // The user's double-click: a folder gone meanwhile is no error, the list just shows what is.
    QString target;
    try {
        target = resolveFolder(folder, path_);
    } catch (const rt::RuntimeError&) {
        rebuild();
        return;
    }
    const bool changed = target != path_;
    path_ = target;
    rebuild();
    if (!changed) return;
    forms::callHandler(Change);
}

void DirListBox::rebuild() {
    const QSignalBlocker quiet(tree_);
    tree_->clear();
    // The chain of open folders from the root down to the current one.
    QTreeWidgetItem* current = folderItem(QStringLiteral("/"), QStringLiteral("/"), true);
    tree_->addTopLevelItem(current);
    QString walked;
    for (const QString& part : path_.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        walked += QLatin1Char('/') + part;
        auto* child = folderItem(rt::displayFileName(part), walked, true);
        current->addChild(child);
        current = child;
    }
    subfolders_.clear();
    for (const QString& name : listFolders(path_)) {
        const QString full = joinPath(path_, name);
        auto* child = folderItem(rt::displayFileName(name), full, false);
        child->setData(0, SubfolderRole, static_cast<int>(subfolders_.size()));
        current->addChild(child);
        subfolders_ << full;
    }
    tree_->expandAll();
    tree_->setCurrentItem(current);
    tree_->scrollToItem(current);
    // Sideways too, once the list is laid out: the current folder at the left edge, its
    // subfolders beside it, the folders above it a scroll away.
    const int depth = static_cast<int>(path_.count(QLatin1Char('/'), Qt::CaseSensitive)) - (path_ == "/" ? 1 : 0);
    QMetaObject::invokeMethod(
        tree_, [tree = tree_, depth] { tree->horizontalScrollBar()->setValue(depth * tree->indentation()); },
        Qt::QueuedConnection);
}

}  // namespace comctl
