// the dialer
