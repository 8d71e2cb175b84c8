// The shell library gains its sources with the main window.
