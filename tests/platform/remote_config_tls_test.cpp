/*
 * Serves a remote config over HTTPS on the loopback address with a freshly made, self-signed
 * certificate, and checks that the fetch fails. The server would answer with well-formed JSON, so
 * a value taken from it would show up in the last checks. The response arrives through a
 * subscription while engine frames run; status, origin, value and logged warning are read
 * afterwards.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <filesystem>

#include "platform/services/local_remote_config.h"
#include "support/engine_run.h"
#include "support/loopback_server.h"

namespace {

/// Writes a key and a certificate for 127.0.0.1 that the key signed itself, as PEM files.
void WriteSelfSigned(const std::filesystem::path& certificate, const std::filesystem::path& key) {
  EVP_PKEY* pair = EVP_EC_gen("P-256");
  X509* x509 = X509_new();
  ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
  // Valid from now for 3600 seconds, so that the dates give no reason to refuse the certificate.
  X509_gmtime_adj(X509_getm_notBefore(x509), 0);
  X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
  X509_set_pubkey(x509, pair);
  X509_NAME* name = X509_get_subject_name(x509);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // The issuer is the certificate's own subject, and the same key signs below. Signing comes last
  // because the signature covers the fields set before it.
  X509_set_issuer_name(x509, name);
  X509_sign(x509, pair, EVP_sha256());
  FILE* keyFile = std::fopen(key.c_str(), "w");
  PEM_write_PrivateKey(keyFile, pair, nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(keyFile);
  FILE* certificateFile = std::fopen(certificate.c_str(), "w");
  PEM_write_X509(certificateFile, x509);
  std::fclose(certificateFile);
  X509_free(x509);
  EVP_PKEY_free(pair);
}

// A server whose certificate no authority signed is not trusted: nothing is taken from it.
TEST(RemoteConfigTls, ACertificateNoAuthoritySignedIsRefused) {
  test::EngineRun run;
  run.Open();
  const auto certificate = run.data.path() / "server.pem";
  const auto key = run.data.path() / "server.key";
  WriteSelfSigned(certificate, key);
  test::LoopbackServer tls(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str()));
  ASSERT_TRUE(tls.server.is_valid());
  tls.server.Get("/config", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"name":"forged"})", "application/json");
  });
  tls.Start();

  plat::RemoteConfigOptions options;
  options.url = "https://127.0.0.1:" + std::to_string(tls.port) + "/config";
  options.timeoutSeconds = 5;
  plat::LocalRemoteConfig config(options);
  std::vector<plat::ConfigResponse> responses;
  config.SubscribeFetchCompleted([&](const plat::ConfigResponse& r) { responses.push_back(r); });
  config.FetchConfigs({}, {});
  // The loop ends at the first response; the cap of 100000 frames keeps a fetch that never
  // completes from hanging the test, and the size check then fails.
  for (int frame = 0; frame < 100000 && responses.empty(); ++frame) run.engine.Frame();

  ASSERT_EQ(responses.size(), 1u);
  EXPECT_EQ(responses[0].status, plat::ConfigRequestStatus::Failed);
  EXPECT_EQ(config.origin(), plat::ConfigOrigin::Default);
  EXPECT_EQ(config.GetString("name", "-"), "-");
  ASSERT_EQ(run.log.warnings.size(), 1u);
  EXPECT_NE(run.log.warnings[0].find("certificate"), std::string::npos) << run.log.warnings[0];
}

}  // namespace
