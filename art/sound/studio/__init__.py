"""The instruments that every recipe plays, and the desk that masters and measures what comes out."""
