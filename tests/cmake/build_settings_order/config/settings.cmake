lindmar_setting(ENV_CLI_LOCAL "default")
lindmar_setting(CLI_AND_LOCAL "default")
lindmar_setting(LOCAL_ONLY "default")
lindmar_setting(DEFAULT_ONLY "default")
