#pragma once
// ListView: the common controls' list view, in report view (a row per item under column
// headers), as the network monitor shows its interface details.
//
//   comctl::ListView lvInterfaceInfo{&Frame2, {.left = 120, .top = 240, .width = 4695, .height = 4935}};
//   lvInterfaceInfo.ColumnHeaders().Add("Parameter", 3000);      // width in twips
//   lvInterfaceInfo.ColumnHeaders().Add("Value", 1600);
//   lvInterfaceInfo.ListItems().Add("Name of the interface");
//   lvInterfaceInfo.ListItems()(1).setSubItems(1, "eth0");       // 1-based items and sub-items
//
// The item's own text is the first column; sub-item n is column n + 1. The user can select a
// row; nothing can be edited in place.
//
// Errors: an item or column position outside the list raises 35600 ("Index out of bounds"); a
// sub-item outside 1 .. columns - 1 raises 380 (invalid property value); a negative column width,
// or one too wide for any screen, raises 380.
#include "forms/windowed_control.h"

#include <QString>
#include <memory>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace comctl {

class ColumnHeader {
public:
    ColumnHeader(QTreeWidget* view, int column) : view_(view), column_(column) {}
    QString Text() const;
    double Width() const;  // twips

private:
    QTreeWidget* view_;
    int column_;
};

class ColumnHeaderCollection {
public:
    explicit ColumnHeaderCollection(QTreeWidget* view) : view_(view) {}
    ColumnHeader& Add(const QString& text, double widthTwips);
    int Count() const { return static_cast<int>(headers_.size()); }
    ColumnHeader& operator()(int position) const;

private:
    QTreeWidget* view_;
    std::vector<std::unique_ptr<ColumnHeader>> headers_;
};

class ListItem {
public:
    ListItem(QTreeWidget* view, QTreeWidgetItem* item) : view_(view), item_(item) {}
    QString Text() const;
    void setText(const QString& text);
    QString SubItems(int index) const;
    void setSubItems(int index, const QString& text);

private:
    void checkSubItem(int index) const;

    QTreeWidget* view_;
    QTreeWidgetItem* item_;
};

class ListItemCollection {
public:
    explicit ListItemCollection(QTreeWidget* view) : view_(view) {}
    ~ListItemCollection();
    ListItem& Add(const QString& text);
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }
    ListItem& operator()(int position) const;

private:
    QTreeWidget* view_;
    std::vector<std::unique_ptr<ListItem>> items_;
};

class ListView : public forms::WindowedControl {
public:
    ListView(forms::Container* container, const forms::Rect& place);

    ColumnHeaderCollection& ColumnHeaders() { return *columns_; }
    ListItemCollection& ListItems() { return *items_; }

private:
    QTreeWidget* view_;
    std::unique_ptr<ColumnHeaderCollection> columns_;
    std::unique_ptr<ListItemCollection> items_;
};

}  // namespace comctl
