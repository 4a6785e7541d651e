#pragma once
// Steps of the journeys that pass through the network page: opening it from the main window, choosing
// a slave in its tree with the mouse, and checking that the program goes on after a dialog closed.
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
