/*
 * Gives the progression and flow enums fixed lower-case names; a number cast to an enum without a
 * matching case yields "undefined".
 */
#include "services/AnalyticsClient.h"

std::string_view AnalyticsClient::NameOf(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  return "undefined";
}

std::string_view AnalyticsClient::NameOf(ResourceFlow flow) {
  switch (flow) {
    case ResourceFlow::Source: return "source";
    case ResourceFlow::Sink: return "sink";
  }
  return "undefined";
}
