#pragma once
// Steps of the journeys that pass through the network page: opening it from the main window, adding a
// slave from a GSD file, choosing a slave in its tree with the mouse, and checking that the program
// goes on after a dialog closed.
#include "profibus/dialogs/UPROFI_Network.h"
#include "support/Journey.h"

#include <QTreeWidget>
#include <string>

namespace network_steps {

inline void Open_Network_Page(Journey& user)
{
  user.Click("btn_Network");
  user.Wait_For_Window("FPROFI_Network");
}

// "Add Slave PROFIBUS " with the GSD file `source` picked in the open dialog: the slave editor opens.
inline void Add_Slave_From(Journey& user, const std::string& source)
{
  user.Click(network_page::Add_Slave);
  user.Wait_For_Window("OpenGSD");
  user.Type("fileNameEdit", QString::fromStdString(source));
  user.Press_Key(Qt::Key_Return);
  user.Wait_For_Window("FProfi_Dev");
}

inline void Expect_Still_Running(Journey& user, const std::string& after)
{
  user.Wait_For_Main_Window();
  EXPECT_TRUE(user.Running()) << "the program ended after " << after;
}

// Clicks the tree line of slave `slave` (from 0) as the user does, with the mouse.
inline void Click_Slave_Node(Journey& user, int slave)
{
  user.On_Gui([slave] {
    QTreeWidget* tree = FPROFI_Network->TW;
    QTreeWidgetItem* node = tree->topLevelItem(0)->child(slave);
    ASSERT_NE(node, nullptr);
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(node).center());
  });
}

}  // namespace network_steps
