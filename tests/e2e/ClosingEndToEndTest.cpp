#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/FlakyLink.h"
#include "tests/e2e/RealWindow.h"
#include "tests/support/ServerProcess.h"

namespace tests::e2e {
namespace {

using tests::support::ServerProcess;

using testing::ElementsAre;

const std::string kCancelPost = "POST /auction/goods/goods_recommend_item.htm HTTP/1.1";

// The seller closes the window while the cancel pass's post waits 10 s for its answer: the
// process ends at once, before the answer, with exit code 0, and nothing is asked of the
// seller centre after the post.
TEST(EndToEnd, ClosingTheWindowWhileAPostWaitsEndsTheProgramAtOnce) {
  FlakyLink link;
  ServerProcess server({"--promoted", "1,2", "--remaining", "1=6天0时0分", "--post-delay", "10000",
                        "--page-host", link.Host()});
  link.Connect(server.Port());
  QProcess window;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("SHOWCASE_SELLER_CENTRE", QString::fromStdString(link.Host()));
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  window.setProcessEnvironment(environment);
  window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  window.start(QStringLiteral(CLOSING_WINDOW), QStringList());
  ASSERT_TRUE(window.waitForStarted());

  const auto posted = [&] {
    const std::vector<std::string> requests = link.Requests();
    return std::ranges::find(requests, kCancelPost) != requests.end();
  };
  ASSERT_TRUE(RealWindow::RunUntil(posted, 60000)) << "no cancel post";
  QElapsedTimer sinceClose;
  sinceClose.start();
  window.write("close\n");
  ASSERT_TRUE(window.waitForFinished(30000));
  const qint64 closedAfter = sinceClose.elapsed();

  EXPECT_EQ(window.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(window.exitCode(), 0);
  EXPECT_THAT(server.PromotedIds(), ElementsAre(1, 2)) << "ended before the post's answer";
  EXPECT_EQ(link.Requests().back(), kCancelPost) << "nothing asked after the post";
  RecordProperty("closed_after_ms", std::to_string(closedAfter));
}

}  // namespace
}  // namespace tests::e2e
