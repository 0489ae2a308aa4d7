/*
 * Pairs the names of the host's video and payment sheets with functions that show them, the
 * payment with made-up product details.
 */
#include "drive/samples.h"
#include "host/sheets.h"

namespace Drive {
namespace {

const Sample kVideoSheet("Host/VideoSheet", [] { Host::ShowVideoSheet({}); });
const Sample kPaymentSheet("Host/PaymentSheet", [] {
  Host::ShowPaymentSheet({{"name", "x60"}, {"usPrice", 0.99f}, {"cnPrice", 6}}, {});
});

}  // namespace
}  // namespace Drive
