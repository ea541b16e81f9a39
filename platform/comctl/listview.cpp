/*
 * Wraps a QTreeWidget as a flat, single-selection, read-only report list. Headers and items are
 * small wrappers, each holding the view and either a column number or an item pointer. Their
 * collections keep them in vectors and look them up by 1-based position, raising index out of
 * bounds outside 1 .. Count. Column widths are converted from twips to pixels when set and back
 * when read.
 */
#include "comctl/listview.h"

#include "forms/units.h"
#include "runtime/errors.h"

#include <QHeaderView>
#include <QTreeWidget>
#include <limits>

namespace comctl {
namespace {

[[noreturn]] void outOfBounds() { rt::raise(rt::ErrIndexOutOfBounds); }

}  // namespace

QString ColumnHeader::Text() const { return view_->headerItem()->text(column_); }

double ColumnHeader::Width() const { return forms::twipsFromPixels(view_->columnWidth(column_)); }

ColumnHeader& ColumnHeaderCollection::Add(const QString& text, double widthTwips) {
    // A width whose pixels no column can take (endless included) is as invalid as a negative one.
    if (!(widthTwips >= 0 && widthTwips <= forms::twipsFromPixels(std::numeric_limits<int>::max())))
        rt::raise(rt::ErrInvalidPropertyValue);
    // The view always has its first column; headers name the columns in turn.
    const int column = Count();
    // A third Add, for example, finds Count 2, grows the view to 3 columns and names column 2.
    if (column > 0) view_->setColumnCount(column + 1);
    view_->headerItem()->setText(column, text);
    view_->setColumnWidth(column, forms::pixelsFromTwips(widthTwips));
    headers_.push_back(std::make_unique<ColumnHeader>(view_, column));
    return *headers_.back();
}

ColumnHeader& ColumnHeaderCollection::operator()(int position) const {
    if (position < 1 || position > Count()) outOfBounds();
    // The 1-based position maps to vector index position - 1.
    return *headers_[position - 1];
}

QString ListItem::Text() const { return item_->text(0); }

void ListItem::setText(const QString& text) { item_->setText(0, text); }

// With two columns, only index 1 passes; index 0 would be the item's own text.
void ListItem::checkSubItem(int index) const {
    // Sub-items exist for the columns after the first.
    if (index < 1 || index >= view_->columnCount()) rt::raise(rt::ErrInvalidPropertyValue);
}

QString ListItem::SubItems(int index) const {
    checkSubItem(index);
    return item_->text(index);
}

void ListItem::setSubItems(int index, const QString& text) {
    checkSubItem(index);
    item_->setText(index, text);
}

ListItemCollection::~ListItemCollection() = default;

ListItem& ListItemCollection::Add(const QString& text) {
    // Giving the view as parent appends the row as a top-level item, which the view then owns;
    // ListItem only points at it.
    auto* item = new QTreeWidgetItem(view_);
    item->setText(0, text);
    items_.push_back(std::make_unique<ListItem>(view_, item));
    return *items_.back();
}

void ListItemCollection::Clear() {
    // The wrappers are dropped before view_->clear() deletes the items they point to.
    items_.clear();
    view_->clear();
}

ListItem& ListItemCollection::operator()(int position) const {
    if (position < 1 || position > Count()) outOfBounds();
    return *items_[position - 1];
}

ListView::ListView(forms::Container* container, const forms::Rect& place)
    : WindowedControl(container, place), view_(new QTreeWidget()) {
    setBackColor(rt::WindowBackground);
    setForeColor(rt::WindowText);
    // The single unnamed column lets items show their text before any header is added; the first
    // header then takes it over.
    view_->setColumnCount(1);
    view_->headerItem()->setText(0, QString());
    // No root decoration or expanding, so the tree reads as a flat list.
    view_->setRootIsDecorated(false);
    view_->setItemsExpandable(false);
    view_->setUniformRowHeights(true);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Columns keep the widths given to Add rather than the last one stretching to fill the view.
    view_->header()->setStretchLastSection(false);
    view_->header()->setSectionsMovable(false);
    columns_ = std::make_unique<ColumnHeaderCollection>(view_);
    items_ = std::make_unique<ListItemCollection>(view_);
    attachWidget(view_);
}

}  // namespace comctl
