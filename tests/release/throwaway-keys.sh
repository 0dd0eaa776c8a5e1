# shellcheck shell=sh disable=SC2154,SC2034
# Sourced by the release tests, with keys (an empty folder outside the tree) and GNUPGHOME set. Makes a
# throwaway CA ($keys/ca.pem), a code-signing key with a password ($keys/signer.key, $keys/password,
# its request $keys/signer.csr) and its certificate, valid from yesterday for a year ($keys/good.pem);
# issue NAME CSR FROM UNTIL makes more. And a gpg key with a passphrase ($keys/passphrase), whose
# fingerprint is $fingerprint.
cat > "$keys/openssl.cnf" <<END
[req]
distinguished_name = name
prompt = no
[name]
CN = Throwaway test CA
[ca]
default_ca = throwaway
[throwaway]
database = $keys/index.txt
new_certs_dir = $keys
serial = $keys/serial
default_md = sha256
policy = any
unique_subject = no
[any]
commonName = supplied
[authority]
basicConstraints = critical, CA:true
keyUsage = critical, keyCertSign
subjectKeyIdentifier = hash
[signer]
basicConstraints = critical, CA:false
keyUsage = critical, digitalSignature
extendedKeyUsage = codeSigning
subjectKeyIdentifier = hash
authorityKeyIdentifier = keyid
END
: > "$keys/index.txt"
echo 01 > "$keys/serial"
openssl req -x509 -config "$keys/openssl.cnf" -extensions authority -newkey rsa:2048 -noenc \
  -keyout "$keys/ca.key" -out "$keys/ca.pem" -days 3650 2> /dev/null

issue() { # NAME CSR FROM UNTIL: $keys/NAME.pem, valid between the two times (as date -d reads them)
  openssl ca -batch -notext -config "$keys/openssl.cnf" -extensions signer -cert "$keys/ca.pem" \
    -keyfile "$keys/ca.key" -in "$2" -startdate "$(date -u -d "$3" +%Y%m%d%H%M%SZ)" \
    -enddate "$(date -u -d "$4" +%Y%m%d%H%M%SZ)" -out "$keys/$1.pem" 2> /dev/null
}
echo "a throwaway password" > "$keys/password"
openssl req -newkey rsa:2048 -keyout "$keys/signer.key" -passout "file:$keys/password" \
  -out "$keys/signer.csr" -subj "/CN=Starodavki test signer" 2> /dev/null
issue good "$keys/signer.csr" "-1 day" "+1 year"

mkdir -m 700 "$GNUPGHOME"
echo "a throwaway passphrase" > "$keys/passphrase"
gpg --batch --quiet --pinentry-mode loopback --passphrase-file "$keys/passphrase" \
  --quick-gen-key "Starodavki test <test@example.org>" ed25519 sign 1d 2> /dev/null
fingerprint=$(gpg --batch --with-colons --list-secret-keys 2> /dev/null | awk -F: '$1 == "fpr" { print $10; exit }')
