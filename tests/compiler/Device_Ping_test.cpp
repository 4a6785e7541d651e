/*
 * Tests Send_Ping against a scripted fake echo and a fake clock, then Project_Ping_Address against
 * stored "pargen.xml" files. The fixture builds a fresh session and wait on the shared clock for
 * each Ping, and Elapsed measures from that start. ping_res is expected as 1 for a reply with
 * data, 2 for replies without data, and 0 otherwise.
 */
#include "compiler/Device_Ping.h"
#include "platform/File_Io.h"
#include "support/Fake_Echo.h"
#include "support/Temp_Folder.h"

#include <gtest/gtest.h>

namespace {

class Send_Ping_Test : public ::testing::Test {
 protected:
  Echo_Outcome Ping(const std::string& address = "192.168.2.205")
  {
    Echo_Session session(Fake_Echo_Opener(echo, clock));
    Echo_Wait wait(clock, nullptr);
    start = clock.now;
    return Send_Ping(session, wait, address, ping_res);
  }
  long long Elapsed() const { return clock.now - start; }
  Fake_Wait_Clock clock;
  Fake_Echo_State echo;
  // Starts at -1 so each test sees that Send_Ping actually set it.
  int ping_res = -1;
  long long start = 0;
};

}  // namespace

TEST_F(Send_Ping_Test, TwoGoodRepliesEndAtOnce)
{
  echo.script = {{Fake_Answer::Reply_With_Data, 30}};
  EXPECT_EQ(Ping(), Echo_Outcome::Reply_With_Data);
  EXPECT_EQ(ping_res, 1);
  EXPECT_EQ(echo.sent.size(), 2u);
  // Two requests answered after 30 each end the ping at 60 on the fake clock.
  EXPECT_EQ(Elapsed(), 60);
}

TEST_F(Send_Ping_Test, AGoodReplyFollowedBySilenceStillCounts)
{
  echo.script = {{Fake_Answer::Reply_With_Data, 30}, {Fake_Answer::Silence}};
  EXPECT_EQ(Ping(), Echo_Outcome::Reply_With_Data);
  EXPECT_EQ(ping_res, 1);
  EXPECT_EQ(echo.sent.size(), 2u);
}

TEST_F(Send_Ping_Test, RepliesWithoutDataWarnAfterFiveSecondsOfTries)
{
  echo.script = {{Fake_Answer::Empty_Reply, 20}};
  EXPECT_EQ(Ping(), Echo_Outcome::Reply_Without_Data);
  EXPECT_EQ(ping_res, 2);
  // With empty replies only, the tries last past 5000. At 400 per try that is 5000 / 400 = 12.5,
  // hence 12 to 14 requests.
  EXPECT_GT(Elapsed(), 5000);
  // One request per try of 400 ms, never a flood.
  EXPECT_LE(echo.sent.size(), 14u);
  EXPECT_GE(echo.sent.size(), 12u);
}

TEST_F(Send_Ping_Test, SilenceIsNoReply)
{
  echo.script = {{Fake_Answer::Silence}};
  EXPECT_EQ(Ping(), Echo_Outcome::No_Reply);
  EXPECT_EQ(ping_res, 0);
  EXPECT_GT(Elapsed(), 5000);
  EXPECT_LT(Elapsed(), 5500);
}

TEST_F(Send_Ping_Test, AnEarlierEmptyReplyIsOverwrittenByALaterGoodOne)
{
  // Two empty replies followed by a good one still give Reply_With_Data, after four requests in
  // all.
  echo.script = {{Fake_Answer::Empty_Reply, 20}, {Fake_Answer::Empty_Reply, 20}, {Fake_Answer::Reply_With_Data, 20}};
  EXPECT_EQ(Ping(), Echo_Outcome::Reply_With_Data);
  EXPECT_EQ(echo.sent.size(), 4u);
}

TEST_F(Send_Ping_Test, ARefusedAddressOrNoSocketSendsNothing)
{
  EXPECT_EQ(Ping("255.255.255.255"), Echo_Outcome::Refused_Address);
  echo.no_socket = true;
  EXPECT_EQ(Ping(), Echo_Outcome::No_Socket);
  // Neither case sends anything, and the second leaves ping_res 0.
  EXPECT_TRUE(echo.sent.empty());
  EXPECT_EQ(ping_res, 0);
}

namespace {

struct Prefill_Case {
  const char* name;
  const char* pargen;  // nullptr: no file
  const char* address;
};

class Project_Ping_Address_Test : public ::testing::TestWithParam<Prefill_Case> {};

const Prefill_Case Prefill_Cases[] = {
    {"All_Four", "<Par_Gen><Eth_IP1>10</Eth_IP1><Eth_IP2>1</Eth_IP2><Eth_IP3>2</Eth_IP3><Eth_IP4>3</Eth_IP4></Par_Gen>", "10.1.2.3"},
    {"No_Fourth", "<Par_Gen><Eth_IP1>192</Eth_IP1><Eth_IP2>168</Eth_IP2><Eth_IP3>0</Eth_IP3></Par_Gen>", "192.168.0.255"},
    {"No_Ethernet_Elements", "<Par_Gen><Profi_ID>2</Profi_ID></Par_Gen>", "255.255.255.255"},
    {"Texts_As_Stored", "<Par_Gen><Eth_IP1> 7</Eth_IP1><Eth_IP2>x</Eth_IP2><Eth_IP3></Eth_IP3><Eth_IP4>4</Eth_IP4></Par_Gen>", " 7.x..4"},
    {"Malformed", "<Par_Gen><Eth_IP1>10</Eth_IP1>", "255.255.255.255"},
    {"No_File", nullptr, "255.255.255.255"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Project_Ping_Address_Test, ::testing::ValuesIn(Prefill_Cases),
                         [](const ::testing::TestParamInfo<Prefill_Case>& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(Project_Ping_Address_Test, OffersTheStoredAddress)
{
  Temp_Folder project{"ping_project"};
  if (GetParam().pargen) {
    ASSERT_TRUE(Write_File_Atomic(project / "pargen.xml", GetParam().pargen));
  }
  EXPECT_EQ(Project_Ping_Address(project.Path()), GetParam().address);
}

TEST(Project_Ping_Address, AFolderOfOneCharacterIsNoProject)
{
  // Folders of one character or none give the fallback address.
  EXPECT_EQ(Project_Ping_Address("/"), "255.255.255.255");
  EXPECT_EQ(Project_Ping_Address(""), "255.255.255.255");
}
